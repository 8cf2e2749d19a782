#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "conversion/output_files.h"

namespace greyport {

// The text the error box shows for a message: a "." is appended when the
// message is not empty and its last character's code is above that of "."
// (46), so "Disk full" gets one and "Done." or "(x)" get none.
std::string ErrorBoxText(const std::string& message);

// The one text the user sees for any failure, already through ErrorBoxText:
// the program's own errors say what went wrong, a folder that cannot be
// read says which and why (UnreadableFolderText), an exhausted allocation is
// "Out of memory.", and any other exception its own words. Every front end
// words its failures through here.
std::string FailureText(const std::exception_ptr& failure);

// One file's failure among several, as the command-line tool prints it:
// "<file>: <text>".
std::string FileFailureLine(const std::string& file, const std::string& text);

// Why a batch is refused before any work when two of its pictures would
// write the same file: "a.jpg and a.png would both write a.adn".
std::string BothWriteText(const std::string& first, const std::string& second, const std::string& output);

// Why a batch is refused before any work when -o names one file for a
// folder of pictures: "-o x.adn names one file, but pics is a folder; give
// -o a folder ending in / to hold its add-ins".
std::string FolderForOneFileText(const std::string& output, const std::string& folder);

// Why a batch is refused before any work when an output of one picture
// would replace another picture of the batch: "a.gif would write a.png over
// the picture a.png".
std::string WouldWriteOverPictureText(const std::string& input, const std::string& output,
                                      const std::string& picture);

// Why the calibration add-in is refused where a file of the user's is:
// "the calibration add-in would write over notes.txt, which is not an
// add-in".
std::string CalibrationWouldWriteOverText(const std::string& output);

// Why a batch is refused before any work when an output would replace a
// file of the user's: "a.jpg would write over a.png, which is not a picture
// Greyport wrote" (or "..., which is not an add-in").
std::string WouldWriteOverText(const std::string& input, const std::string& output, OutputKind kind);

// Why a folder of a batch cannot be read: "cannot read the folder photos:
// Permission denied", and the failure of a sub-folder that cannot be read,
// reported under its own path: "Cannot read this folder: Permission denied.".
std::string UnreadableFolderText(const std::string& folder, const std::error_code& reason);
std::string UnreadableSubFolderText(const std::error_code& reason);
// The failure of a picture given by a path the system cannot look at (a
// folder on its way may not be searched), whether it is a file or a folder:
// "Cannot read this file or folder: Permission denied.".
std::string UnexaminablePathText(const std::error_code& reason);

// The end of a batch's summary for the pictures of earlier runs found in its
// folders and left out: ", 3 previews of earlier runs skipped"; empty for none.
std::string EarlierPicturesText(std::size_t count);

// Why an export is refused when a picture it writes would replace the add-in
// it is made from: "cannot write x.adn over the add-in it is made from".
std::string OwnInputText(const std::string& output);

// Why an output is not written over the file found at its place when it is
// written: "The file there is not an add-in" (or "... not a picture Greyport
// wrote").
std::string KeptFileText(OutputKind kind);

// The information box's text for a file of a type Greyport does not read,
// by its extension (".tiff"; empty for none).
std::string UnknownTypeText(const std::string& extension);

// The text for a failure to write the file at path, naming it, as a front
// end that writes several files tells which one failed. A path the system
// cannot take is said in words of the path:
//   Cannot write file out/x.adn: the folder out/ does not exist.
//   Cannot write file notes/x.adn: notes is a file, not a folder.
//   Cannot write file aaa…a.adn: the name is too long.
//   Cannot write file out.png: it is a folder, not a file.
//   Cannot write file out/x.adn: Disk full.
//   Cannot write file: the name is empty.
std::string WriteFailureText(const std::string& path, const std::exception_ptr& failure);

// What the window program says when it has no display to open its window
// on, before the window system's own message, and what to use instead.
inline constexpr std::string_view kNoDisplayText =
    "greyport: no display to show the window on; without one, use greyport-cli or the browser page "
    "(greyport.html).\n";

// The window's question before its Save replaces a file that is not an
// add-in, naming it and saying what it is:
//   photo.jpg is a picture, not an add-in. Replace it?
//   notes.txt is a file of another kind, not an add-in. Replace it?
std::string ReplaceQuestionText(const std::string& name, bool picture);

// The text for a failure to write a report to standard output:
//   Cannot write to standard output: Disk full.
std::string StandardOutputFailureText(const std::exception_ptr& failure);

// What is wrong with a path that leads through a file: "out is a file, not
// a folder".
std::string NotAFolderText(const std::string& path);

// What is wrong with a folder named as a file to write: "out is a folder,
// not a file".
std::string NotAFileText(const std::string& path);

// Why a command line is refused when its first word names no command:
// "frob is not a command; the commands are convert, inspect and export".
std::string UnknownCommandText(const std::string& word, const std::vector<std::string>& commands);

// Why a conversion is refused when -o names one add-in for several inputs:
// "-o can name the add-in of a single INPUT only; 3 were given".
std::string OneOutputForInputsText(std::size_t inputs);

// Why a conversion is refused when its -o folder is a file: "-o out/: out
// is a file, not a folder".
std::string OutputFolderIsFileText(const std::string& output, const std::string& named);

// Why the window program is refused more than one picture to open: "one
// PICTURE at most can be opened; 2 were given".
std::string PicturesToOpenText(std::size_t given);

// Why a conversion is refused when -o names its add-in as a picture:
// "-o x.png names a picture; an add-in's name ends in .adn".
std::string AddinNamedAsPictureText(const std::string& output);

// Why an export is refused when an option names its picture otherwise
// than as a PNG: "-o out.jpg does not name a PNG; the picture's name must
// end in .png".
std::string PictureNotNamedAsPngText(std::string_view option, const std::string& output);

// Where a picture's data broke off or was damaged, row counted from 1 at the
// top: "damaged data from row 58 of 120 on".
std::string DamagedDataText(int row, int height);

// The warning greyport-cli prints for a picture converted from damaged data:
//   photo.png: warning: damaged data from row 58 of 120 on; the rows before
//   it are kept
std::string DamagedDataWarningText(const std::string& file, const std::string& damage);

// A notice about a picture, as the window's title and the page's message
// line tell it: "photo.png: damaged data from row 58 of 120 on".
std::string PictureNoticeText(const std::string& name, const std::string& notice);

// The failure of a picture of damaged data under --strict:
// "Damaged data from row 58 of 120 on."
std::string StrictDamageText(const std::string& damage);

// The end of a batch's summary for the pictures converted from damaged
// data: ", 1 converted with damaged data"; empty for none.
std::string DamagedPicturesText(std::size_t count);

// What a front end that runs the conversion in a process of its own (the
// page's worker) says when that process stopped in the middle of a step and
// a new one took its place: why it stopped, in the words it stopped with,
// and what became of the picture on show, through ErrorBoxText, e.g.
//   The conversion stopped (Aborted(oom)) and was started again: the picture
//   was opened again without its edits, crop and undo steps.
enum class PictureAfterStop { None, Reopened, Lost };
std::string ConversionStoppedText(const std::string& reason, PictureAfterStop picture);

// What the window says, once, when its settings store cannot be kept, and
// why, the store named by its path:
//   The window's settings cannot be kept. Cannot write file
//   /home/u/.config/greyport/greyport.ini: it is a folder, not a file.
//   The window's settings cannot be kept. Cannot write file ...: it is a
//   device, FIFO or socket, not a regular file; it is left as it is.
//   The window's settings cannot be kept. Cannot open file ....
std::string SettingsNotKeptText(const std::string& path, const std::exception_ptr& failure);

// Why a picture read from standard input is refused when the stream holds
// more than a picture file may (kMaxStreamPictureBytes): "Standard input
// holds more than 1073741824 bytes, the most a picture file may hold".
std::string StandardInputTooLargeText();

// Why a picture read from standard input is refused when its first bytes
// name no type Greyport reads: "Standard input holds no picture Greyport
// reads: a BMP, GIF, JPEG, PNG or WebP file or an add-in".
std::string UnknownSignatureText();

// Why -o - is refused when standard output is a terminal: "-o - writes the
// add-in's bytes to standard output, which is a terminal; send it to a file
// or a pipe" (what: "add-in" or "PNG").
std::string TerminalOutputText(const std::string& what);

// Why a conversion is refused when standard input's picture has no place
// named for its add-in: "- (standard input) has no folder to put its add-in
// in; give -o".
std::string StandardInputNeedsOutputText();

// Why a conversion is refused when "-" is given as INPUT more than once:
// "- (standard input) can be given once only".
std::string StandardInputTwiceText();

// Why a conversion is refused when -o - is given with --frames: "-o -
// writes a single add-in; --frames writes one a frame (give -o a folder
// ending in /)".
std::string FramesToStandardOutputText();

// Why a conversion is refused when -o - is given with --preview or --icon:
// "-o - writes the add-in alone; --preview and --icon need -o to name a
// file or a folder".
std::string StandardOutputAloneText();

// Why a conversion is refused when --frame and --frames are both given:
// "--frame takes one frame and --frames every frame; give one of them".
std::string FrameAndFramesText();

// Where the data of a frame of an animation broke, among its frames:
// "frame 3: damaged data from row 58 of 120 on".
std::string FrameDamageText(int frame, const std::string& damage);

// The failure of an animation converted frame by frame past the most
// frames converted: "only its first 999 frames of 1200 were converted".
std::string FramesLeftOutText(int converted, int frames);

// The exit status of a program that refused its command line.
inline constexpr int kExitUsage = 2;

// What greyport-cli and the window program print on standard error when
// they refuse their command line: the program's name, the message through
// ErrorBoxText and TerminalText (it may quote any argument), and where to
// read how the program is used: the help of the command refused, where the
// refusal is a command's, e.g.
//   greyport-cli: INPUT is required.
//   Try 'greyport-cli convert --help' for more information.
std::string UsageRefusalText(std::string_view program, const std::string& message, std::string_view command = {});

// Why greyport-cli calibration is refused the greys of its finer or check
// add-in (option "--fine" or "--check", by "--greys" or "--patches"):
// none given; given for neither of the two; given twice.
std::string CalibrationGreysMissingText(std::string_view option);
std::string CalibrationGreysUnusedText(std::string_view by);
std::string CalibrationGreysTwiceText(std::string_view option, std::string_view by);

// A warning a command-line program prints about its command line before it
// carries it out: "greyport-cli: warning: " and the warning, one line.
std::string ProgramWarningText(std::string_view program, const std::string& warning);

}  // namespace greyport
