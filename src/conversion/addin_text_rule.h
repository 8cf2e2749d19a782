#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "conversion/addin_texts.h"

namespace greyport {

// The two texts an add-in carries.
enum class AddinText { Title, Description };

// The most characters the add-in keeps of the text, one byte each.
std::size_t LengthOf(AddinText text);

// Whether the add-in can store the character: its code page has it and it
// is no control character, which would break the text head the organiser
// reads as CR LF-ended and zero-ended lines.
bool Storable(char32_t c);

// Why the add-in cannot store the UTF-8 text as it is given, in words, or
// empty when it can: a control character, a character or byte its code page
// lacks, or more characters than it keeps. Every front end refuses a text
// by it rather than saving it cut short or with "?" in place.
std::string AddinTextRefusal(AddinText text, std::string_view utf8);

// The title of frame number (from 1) of count frames, each add-in of an
// animation told by its own: the number, with as many digits as count has,
// after as much of the title as leaves it within the title's length
// ("Harbour" gives "Harbou07" of 12 frames, "Cat" gives "Cat7").
std::string NumberedTitle(const std::string& title, int number, int count);

// The same for an add-in's title and description, the title first.
std::string AddinTextsRefusal(const AddinTexts& texts);

}  // namespace greyport
