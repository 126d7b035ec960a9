// Strings between the library and Java. Java hands its strings to native
// code, and takes them back, as modified UTF-8: NUL as C0 80, and a
// character outside the Basic Multilingual Plane as its two UTF-16
// surrogates, three bytes each. File names on Linux are standard UTF-8.
#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

// A byte as the Java char that the character results give: sign extension,
// so 0..127 keep their code and a byte above 127 becomes 0xFF80..0xFFFF.
jchar ToJavaChar(char c);

// Encodes bytes so that NewStringUTF accepts them and every byte maps to the
// same Java char as ToJavaChar gives: NUL as C0 80, bytes above 127 as the
// three-byte form of their sign-extended char, ASCII unchanged.
std::string ToModifiedUtf8(std::string_view text);

// The standard UTF-8 of a Java string's modified UTF-8 bytes: a surrogate
// pair becomes the four-byte form of its character, everything else keeps
// its bytes. Nothing when the string holds a NUL or an unpaired surrogate,
// or the bytes are no modified UTF-8: no file is named by such a string.
std::optional<std::string> ToStandardUtf8(std::string_view modified);

// The same conversion for messages: what cannot be converted shows as
// U+FFFD, the replacement character.
std::string ToReadableUtf8(std::string_view modified);
