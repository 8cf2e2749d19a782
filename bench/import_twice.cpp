// Imports two pictures one after the other into the same picture, as the
// window does when a second file is dropped, so that bench/hostile_inputs.sh
// can measure what the second import costs after a large first one.
// Usage: import_twice FIRST SECOND
#include <iostream>

#include "pipeline/import/import.h"
#include "platform/error.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: import_twice FIRST SECOND\n";
        return 2;
    }
    greyport::Bitmap picture;
    for (int i = 1; i < argc; ++i) {
        try {
            greyport::ImportPicture(argv[i], greyport::ExtensionOf(argv[i]), picture);
        } catch (const greyport::Error& e) {
            std::cout << argv[i] << ": " << e.what() << "\n";
            return 1;
        }
    }
    std::cout << picture.width() << " x " << picture.height() << "\n";
    return 0;
}
