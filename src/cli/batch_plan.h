#pragma once

#include <exception>
#include <string>
#include <vector>

#include "cli/convert_request.h"
#include "platform/error.h"

namespace greyport {

// One picture of a batch and every file its conversion writes.
struct PictureJob {
    std::string input;
    std::string addin;
    std::string preview;         // empty when no preview is asked for
    std::string icon;            // empty when no icon picture is asked for
    bool makeFolder = false;     // the add-in's folder is made when missing (under -o DIR)
    std::exception_ptr failure;  // set for a sub-folder that could not be read: why; nothing is written
};

// A batch as it is carried out.
struct BatchPlan {
    std::vector<PictureJob> jobs;
    std::size_t earlierPictures = 0;  // PNG pictures of earlier runs found in folders and left out
};

// A command line that cannot be carried out as given; its text says why.
class UsageError : public Error {
public:
    using Error::Error;
};

// The pictures of a request in the order they are converted and reported:
// the inputs as given, a folder standing for the pictures directly in it (and
// in its sub-folders when recursive), in name order, its files of unknown
// type and the pictures earlier runs wrote left out, a sub-folder that cannot
// be read one failed job. Throws UsageError when -o names a file but there is not
// exactly one picture, when two pictures would write the same file or one
// would overwrite another's picture (an add-in may be converted again in its
// own place), or when a file would replace a regular file it may not
// (MayReplace), and UnreadableFolder when a folder given cannot be read; all
// of this before any picture is read.
BatchPlan PlanBatch(const ConvertRequest& request);

}  // namespace greyport
