#pragma once
// The verification-code library: eight C functions over plain types.
//
// Texts are UTF-8, the inner texts of the programs; a null text counts as
// empty and nothing is kept after the call.  Each call reads "config.ini"
// beside the host program afresh, leaves the program folder as the current
// folder and keeps no state: the files it writes are its only state.  The
// functions are not reentrant (each builds and destroys the library's own
// folder singleton): call them from one thread.  Nothing is shown: failures
// are results and lines on the standard output.
//
// Edition modes 0, 2 and 4 have installation codes; languages are 0
// Spanish, 1 English (it uses the Spanish weather list), 2 Chilean Spanish.
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define VAZAZO_EXPORTA __attribute__((visibility("default")))

// Computes the installation code of the mode and writes it to its side file
// in the library folder ("codVat.clc", "codDun.clc", "codMur.clc"): 1 when
// written, 0 when the mode has none, a listed file cannot be read or the
// installation has no keys.
VAZAZO_EXPORTA int escribir(unsigned char modo);
// 1 when the stored installation code equals the code of the files now.
VAZAZO_EXPORTA int comparar(unsigned char modo);
// Writes nothing and answers false: the code file of a report
// ("<informe>.CLC" of the documents folder) is the main program's, written
// with the report.
VAZAZO_EXPORTA bool escribirCodigo(const char* informe);
// The report "<informe>.PDF" of the documents folder matches the code the
// main program wrote beside it ("<informe>.CLC", its digest code).
VAZAZO_EXPORTA bool compararCodigoPDF(const char* informe);
// Appends the stamp "$CODE = " of the kind ("CTE", "SORN", "TEMUDARO",
// "PLM"; another kind stamps an empty code) to the file, over its bytes up
// to the end-of-data mark; false when the file cannot be read or carries
// the main program's code line (its code is the program's).
VAZAZO_EXPORTA bool escribirCodigoFichero(const char* fichero, const char* tipo);
// The code of the file's stamp, into the caller's buffer of `capacidad`
// bytes (always ended by a zero byte when capacidad > 0, cut short when it
// does not fit).  Returns the code's length; 0 when the file or its stamp
// is missing.
VAZAZO_EXPORTA size_t dameCodigo(const char* fichero, char* destino, size_t capacidad);
// Writes the weather-code list of the language ("METEOCOD" for 0 and 1,
// "METEOCODCHILE" for 2) in the library folder: 1 when written.
VAZAZO_EXPORTA int crearCodigoMeteo(unsigned char idioma);
// The weather file (a name in the weather folder) has the code that the
// language's list holds for the locality.
VAZAZO_EXPORTA bool verificarCodigoMeteo(const char* localidad, const char* fichero, unsigned char idioma);

#ifdef __cplusplus
}
#endif
