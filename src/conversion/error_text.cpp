#include "conversion/error_text.h"

#include <new>
#include <stdexcept>

#include "conversion/terminal_text.h"

namespace greyport {

namespace {

std::string messageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return "Out of memory";
    } catch (const std::length_error&) {
        // A container asked for more than it can ever hold: to the user this
        // is memory running out, not a length.
        return "Out of memory";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unexpected failure";
    }
}

}  // namespace

std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

std::string FailureText(const std::exception_ptr& failure) { return ErrorBoxText(messageOf(failure)); }

std::string WriteFailureText(const std::string& path, const std::exception_ptr& failure) {
    return ErrorBoxText("Cannot write file " + path + ": " + messageOf(failure));
}

std::string UsageRefusalText(std::string_view program, const std::string& message) {
    const std::string name(program);
    return name + ": " + TerminalText(ErrorBoxText(message)) + "\nTry '" + name + " --help' for more information.\n";
}

std::string BothWriteText(const std::string& first, const std::string& second, const std::string& output) {
    return first + " and " + second + " would both write " + output;
}

}  // namespace greyport
