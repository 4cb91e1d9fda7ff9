#pragma once

#include <stdexcept>

namespace Varkel {

/// Base of every error that the game raises on purpose.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// clang-format off
struct ArgumentError : Error { using Error::Error; };
struct ArgumentNullError : ArgumentError { using ArgumentError::ArgumentError; };
struct ArgumentOutOfRangeError : ArgumentError { using ArgumentError::ArgumentError; };
struct DuplicateKeyError : ArgumentError { using ArgumentError::ArgumentError; };
struct IndexOutOfRangeError : Error { using Error::Error; };
struct KeyNotFoundError : Error { using Error::Error; };
struct InvalidOperationError : Error { using Error::Error; };
struct InvalidCastError : Error { using Error::Error; };
struct NullReferenceError : Error { using Error::Error; };
struct NotSupportedError : Error { using Error::Error; };
struct OverflowError : Error { using Error::Error; };
struct FormatError : Error { using Error::Error; };
struct SerializationError : Error { using Error::Error; };
struct IoError : Error { using Error::Error; };

/// Something is wrong in a content file. The message begins with the file and the line.
struct ContentError : Error { using Error::Error; };
// clang-format on

}  // namespace Varkel
