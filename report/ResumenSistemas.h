#pragma once
// The systems editor's summary document: every system, equipment, terminal
// unit and correction factor of the project's HVAC lists, each list under
// its heading, in use or not (the editor's user checks what is not
// assigned yet too).  The program hands it to the editor, which names the
// document and opens it.
#include <string>

// Writes "<base>.pdf" in the documents folder, replacing what was there;
// true when it was written.
bool escribirResumenSistemas(const std::string& base);
