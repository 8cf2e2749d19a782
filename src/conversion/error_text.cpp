/*
 * Builds the sentences shown or printed for failures, refusals, warnings and questions. A caught
 * exception comes in as an exception_ptr and is rethrown here to learn its type; messageOf or
 * whyNotWritten turns it into bare words, which are put after a prefix where one is wanted and
 * given their full stop by ErrorBoxText. The other functions join their arguments into a fixed
 * sentence, many without the stop, so that the result can sit inside a longer line. Nothing is
 * remembered between calls, and the file system is consulted only to explain a path that could not
 * be written.
 */
#include "conversion/error_text.h"

#include <cerrno>
#include <new>
#include <stdexcept>

#include "conversion/picture_files.h"
#include "conversion/terminal_text.h"
#include "vocabulary/picture_size.h"
#include "platform/folder_walk.h"
#include "platform/io_error.h"
#include "platform/paths.h"
#include "platform/settings_file.h"

namespace greyport {

namespace {

// The first handler that matches wins, so bad_alloc and length_error must stay above
// std::exception: both derive from it and would otherwise show the library's own wording. failure
// must hold an exception, as rethrow_exception does not accept a null pointer. No stop is added,
// since callers put these words after a prefix of their own.
std::string messageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return "Out of memory";
    } catch (const UnreadableFolder& e) {
        return UnreadableFolderText(e.folder(), e.code());
    } catch (const std::length_error&) {
        // A container asked for more than it can ever hold: to the user this
        // is memory running out, not a length.
        return "Out of memory";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        // Reached by a thrown object that does not derive from std::exception and so has no what()
        // to quote; Cancelled of the job thread is such a type.
        return "Unexpected failure";
    }
}

// What a file in an output's place is not, for the output's kind.
std::string notWhatReplaces(OutputKind kind) {
    return kind == OutputKind::Addin ? "not an add-in" : "not a picture Greyport wrote";
}

// The first folder on the way to path that is a file, or empty.
std::string fileOnTheWay(const std::string& path) {
    // Starting at index 1 passes over the leading slash of an absolute path, which would give an
    // empty folder name. For "a/b/x.adn" the names tested are "a" and then "a/b"; the last part,
    // the file to write, is not tested.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        // Existence is asked as well, so that a folder that is merely missing is not reported as a
        // file.
        if (Exists(folder) && !IsFolder(folder)) return folder;
    }
    return {};
}

// A path the system could not take, said in the words of what is wrong with
// it; other failures in their own words.
std::string whyNotWritten(const std::string& path, const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const IoError& e) {
        // Divides the path into folder and name; npos means a bare name, with no folder that could
        // be blamed.
        const std::size_t slash = path.find_last_of('/');
        switch (e.hostError()) {
            case ENAMETOOLONG: return "the name is too long";
            case ENOENT:
                // The slash is kept with the folder: for "out/x.adn" it is at 3, so the first 4
                // characters, "out/", are named.
                if (slash != std::string::npos) return "the folder " + path.substr(0, slash + 1) + " does not exist";
                break;
            case ENOTDIR:
                // The path is looked at again after the failure, and may have changed by then. If
                // no file is found on the way, the failure's own words are used instead.
                if (const std::string file = fileOnTheWay(path); !file.empty()) return NotAFolderText(file);
                break;
            case EISDIR: return "it is a folder, not a file";
            default: break;
        }
    } catch (...) {
    }
    // Both a code without a wording above and an exception other than IoError end here. The empty
    // handler loses nothing, because failure still holds the exception and messageOf rethrows it.
    return messageOf(failure);
}

}  // namespace

std::string ErrorBoxText(const std::string& message) {
    // Without the cast, where char is signed, the last byte of a UTF-8 letter would be negative,
    // compare below '.' and get no stop. A text that already ends in "." is left alone, so passing
    // one through twice is harmless.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

std::string FailureText(const std::exception_ptr& failure) { return ErrorBoxText(messageOf(failure)); }

std::string UnknownTypeText(const std::string& extension) {
    return "Sorry, I don't know what to do with a " + extension + " file.";
}

std::string FileFailureLine(const std::string& file, const std::string& text) { return file + ": " + text; }

std::string WriteFailureText(const std::string& path, const std::exception_ptr& failure) {
    // An empty path would leave nothing between "file" and the colon.
    if (path.empty()) return ErrorBoxText("Cannot write file: the name is empty");
    // The stop is decided on the finished sentence, so whyNotWritten's words need none of their
    // own.
    return ErrorBoxText("Cannot write file " + path + ": " + whyNotWritten(path, failure));
}

std::string SettingsNotKeptText(const std::string& path, const std::exception_ptr& failure) {
    std::string why;
    // Each branch leaves why already through ErrorBoxText, which is why the return below adds no
    // stop. Only the first two put path into the text; the last has just the words of the
    // exception.
    try {
        std::rethrow_exception(failure);
    } catch (const NotRegularFile&) {
        why = ErrorBoxText("Cannot write file " + path +
                           ": it is a device, FIFO or socket, not a regular file; it is left as it is");
    } catch (const IoError&) {
        why = WriteFailureText(path, failure);
    } catch (...) {
        why = FailureText(failure);
    }
    return "The window's settings cannot be kept. " + why;
}

std::string ConversionStoppedText(const std::string& reason, PictureAfterStop picture) {
    const std::string stopped = "The conversion stopped (" + reason + ") and was started again";
    // None leaves the switch for the plain sentence at the end, which says nothing of a picture.
    // The other two continue the sentence after a colon.
    switch (picture) {
        case PictureAfterStop::None: break;
        case PictureAfterStop::Reopened:
            return ErrorBoxText(stopped + ": the picture was opened again without its edits, crop and undo steps");
        case PictureAfterStop::Lost: return ErrorBoxText(stopped + ": the picture could not be opened again");
    }
    return ErrorBoxText(stopped);
}

std::string ReplaceQuestionText(const std::string& name, bool picture) {
    // Not passed through ErrorBoxText: '?' has code 63, above the 46 of '.', so the question would
    // end in "?.".
    return name + (picture ? " is a picture" : " is a file of another kind") + ", not an add-in. Replace it?";
}

std::string StandardOutputFailureText(const std::exception_ptr& failure) {
    return ErrorBoxText("Cannot write to standard output: " + messageOf(failure));
}

std::string UsageRefusalText(std::string_view program, const std::string& message, std::string_view command) {
    const std::string name(program);
    const std::string help = command.empty() ? name : name + " " + std::string(command);
    // ErrorBoxText runs inside TerminalText, so the stop depends on the message as it was given,
    // before any change for the terminal. The program name and command are joined in without
    // either treatment.
    return name + ": " + TerminalText(ErrorBoxText(message)) + "\nTry '" + help + " --help' for more information.\n";
}

std::string CalibrationGreysMissingText(std::string_view option) {
    const std::string name(option);
    return name + " needs the greys of the patches chosen: " + name + " A,B, or " + name +
           " with --patches N,M or --greys A,B";
}

std::string CalibrationGreysUnusedText(std::string_view by) {
    return std::string(by) + " gives the greys of --fine or --check, and neither is given";
}

std::string CalibrationGreysTwiceText(std::string_view option, std::string_view by) {
    return std::string(option) + " is given its greys twice: as its own value and by " + std::string(by);
}

std::string ProgramWarningText(std::string_view program, const std::string& warning) {
    return std::string(program) + ": warning: " + TerminalText(warning) + "\n";
}

std::string BothWriteText(const std::string& first, const std::string& second, const std::string& output) {
    return first + " and " + second + " would both write " + output;
}

std::string FolderForOneFileText(const std::string& output, const std::string& folder) {
    return "-o " + output + " names one file, but " + folder +
           " is a folder; give -o a folder ending in / to hold its add-ins";
}

std::string WouldWriteOverPictureText(const std::string& input, const std::string& output,
                                      const std::string& picture) {
    return input + " would write " + output + " over the picture " + picture;
}

std::string WouldWriteOverText(const std::string& input, const std::string& output, OutputKind kind) {
    return input + " would write over " + output + ", which is " + notWhatReplaces(kind);
}

std::string CalibrationWouldWriteOverText(const std::string& output) {
    return WouldWriteOverText("the calibration add-in", output, OutputKind::Addin);
}

std::string KeptFileText(OutputKind kind) { return "The file there is " + notWhatReplaces(kind); }

std::string UnreadableFolderText(const std::string& folder, const std::error_code& reason) {
    return "cannot read the folder " + folder + ": " + reason.message();
}

std::string UnreadableSubFolderText(const std::error_code& reason) {
    return ErrorBoxText("Cannot read this folder: " + reason.message());
}

std::string UnexaminablePathText(const std::error_code& reason) {
    return ErrorBoxText("Cannot read this file or folder: " + reason.message());
}

std::string EarlierPicturesText(std::size_t count) {
    // An empty text for zero lets a caller append the result to its summary unconditionally; the
    // leading comma belongs to the text for the same reason.
    if (count == 0) return {};
    if (count == 1) return ", 1 preview of an earlier run skipped";
    return ", " + std::to_string(count) + " previews of earlier runs skipped";
}

std::string OwnInputText(const std::string& output) {
    return "cannot write " + output + " over the add-in it is made from";
}

std::string UnknownCommandText(const std::string& word, const std::vector<std::string>& commands) {
    std::string list;
    // The first name is tested before the last, so a single command gets no " and ". Three names
    // take "", ", " and " and ", giving "convert, inspect and export".
    for (std::size_t i = 0; i < commands.size(); ++i)
        list += (i == 0 ? "" : i + 1 == commands.size() ? " and " : ", ") + commands[i];
    return word + " is not a command; the commands are " + list;
}

std::string OneOutputForInputsText(std::size_t inputs) {
    return "-o can name the add-in of a single INPUT only; " + std::to_string(inputs) + " were given";
}

std::string OutputFolderIsFileText(const std::string& output, const std::string& named) {
    return "-o " + output + ": " + NotAFolderText(named);
}

std::string PicturesToOpenText(std::size_t given) {
    return "one PICTURE at most can be opened; " + std::to_string(given) + " were given";
}

std::string AddinNamedAsPictureText(const std::string& output) {
    return "-o " + output + " names a picture; an add-in's name ends in " + std::string(kAddinExtension);
}

std::string PictureNotNamedAsPngText(std::string_view option, const std::string& output) {
    return std::string(option) + " " + output + " does not name a PNG; the picture's name must end in .png";
}

std::string NotAFolderText(const std::string& path) { return path + " is a file, not a folder"; }

std::string NotAFileText(const std::string& path) { return path + " is a folder, not a file"; }

std::string DamagedDataText(int row, int height) {
    // row counts from 0, so row 57 of 120 is told as 58.
    return "damaged data from row " + std::to_string(row + 1) + " of " + std::to_string(height) + " on";
}

std::string DamagedDataWarningText(const std::string& file, const std::string& damage) {
    return file + ": warning: " + damage + "; the rows before it are kept";
}

std::string DamagedPicturesText(std::size_t count) {
    if (count == 0) return {};
    return ", " + std::to_string(count) + " converted with damaged data";
}

std::string StrictDamageText(const std::string& damage) {
    std::string text = damage;
    // Only the ASCII letters a to z are raised, independent of the locale: 'd' (100) becomes 100 -
    // 97 + 65 = 68, 'D'. A text starting with a digit, a capital or a UTF-8 byte stays as it is.
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') text.front() = static_cast<char>(text.front() - 'a' + 'A');
    return ErrorBoxText(text);
}

std::string PictureNoticeText(const std::string& name, const std::string& notice) { return name + ": " + notice; }

std::string StandardInputTooLargeText() {
    // The number is taken from the constant, so the text follows the limit if it changes.
    return "Standard input holds more than " + std::to_string(kMaxStreamPictureBytes) +
           " bytes, the most a picture file may hold";
}

std::string UnknownSignatureText() {
    return "Standard input holds no picture Greyport reads: a BMP, GIF, JPEG, PNG or WebP file or an add-in";
}

std::string TerminalOutputText(const std::string& what) {
    return "-o - writes the " + what + "'s bytes to standard output, which is a terminal; send it to a file or a pipe";
}

std::string StandardInputNeedsOutputText() { return "- (standard input) has no folder to put its add-in in; give -o"; }

std::string StandardInputTwiceText() { return "- (standard input) can be given once only"; }

std::string FramesToStandardOutputText() {
    return "-o - writes a single add-in; --frames writes one a frame (give -o a folder ending in /)";
}

std::string StandardOutputAloneText() {
    return "-o - writes the add-in alone; --preview and --icon need -o to name a file or a folder";
}

std::string FrameAndFramesText() { return "--frame takes one frame and --frames every frame; give one of them"; }

std::string FrameDamageText(int frame, const std::string& damage) {
    // frame is printed as given, with no 1 added, unlike the row in DamagedDataText.
    return "frame " + std::to_string(frame) + ": " + damage;
}

std::string FramesLeftOutText(int converted, int frames) {
    return "only its first " + std::to_string(converted) + " frames of " + std::to_string(frames) + " were converted";
}

}  // namespace greyport
