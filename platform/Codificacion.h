#pragma once
// Text encodings at the file boundary.  Inside the programs every text is
// UTF-8; the files the programs exchange are Windows-1252 with CR LF line
// ends, as the Windows programs wrote them.
#include <string>
#include <string_view>

namespace plataforma {

// True when the bytes are well-formed UTF-8 (plain ASCII is).
bool esUtf8Valido(std::string_view bytes);

// Windows-1252 bytes to UTF-8.  The five bytes that code page leaves unused
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value.
std::string cp1252AUtf8(std::string_view cp1252);

// UTF-8 to Windows-1252.  A character the code page cannot hold becomes '?';
// a malformed sequence is taken byte by byte as Windows-1252.
std::string utf8ACp1252(std::string_view utf8);

// The text of a file as UTF-8: valid UTF-8 is taken as such, anything else
// is read as Windows-1252.  A UTF-8 byte-order mark is dropped.
std::string aTextoInterno(std::string_view bytesFichero);

// Line ends: CR LF and lone CR become LF (reading); LF becomes CR LF (writing).
std::string finesDeLineaLF(std::string_view texto);
std::string finesDeLineaCRLF(std::string_view texto);

} // namespace plataforma
