#pragma once
// Numbers in the files the programs exchange are written and read with a
// point, whatever the locale of the process.  The user's decimal separator
// is a separate setting, used only for what the user types and sees.
#include <string>
#include <string_view>

namespace plataforma {

// printf-style formatting in the C locale ("%14.7g", "%f", "%d", ...).
std::string formatoC(const char* formato, ...) __attribute__((format(printf, 1, 2)));

// strtod/strtol in the C locale.  Leading blanks are skipped; consumidos
// receives the number of characters taken (0 when no number starts there).
double leerDoubleC(const char* texto, std::size_t* consumidos = nullptr);
long leerEnteroC(const char* texto, std::size_t* consumidos = nullptr);

// Strict conversion of a whole text (surrounding blanks allowed) in the C
// locale.  False when the text is not one number.
bool convertirDoubleC(std::string_view texto, double& valor);
bool convertirEnteroC(std::string_view texto, long& valor);
// The same for a plain decimal number only: an optional sign, digits with
// an optional point (or a point and digits) and an optional exponent, and
// finite.  No hexadecimal ("0x10"), "inf", "nan" or decimal comma.
bool convertirDecimalC(std::string_view texto, double& valor);

// The decimal separator of the user's regional settings: taken from the
// environment's locale (LC_NUMERIC) unless set explicitly.
char separadorDecimal();
void ponSeparadorDecimal(char separador);

// Numbers as the user sees them, with the regional decimal separator:
// fixed decimals ("0.00" is formatoDecimales(v, 2)), and the shortest text
// that reads back as the same single-precision value ("0.5", "0.425").
std::string formatoDecimales(double valor, int decimales);
std::string formatoCorto(float valor);

} // namespace plataforma
