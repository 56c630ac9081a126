#pragma once
// Qt's own texts (the file dialogs, the Yes/No/Cancel buttons, the context
// menus of text fields) in the program's language, from the Qt translations
// installed on the system (Debian's qttranslations5-l10n).
#include <QString>

namespace plataforma {

// Installs Qt's translations for the language ("es"; empty or "en": Qt's
// own English), replacing those installed before; true when a translation
// was found and installed.
bool cargarTraduccionesQt(const QString& lengua);

} // namespace plataforma
