#pragma once
// What the description and options windows share to build their controls:
// the conversions between the model's texts and Qt's, the language and
// edition they adapt to, and a named control made with its text.  Only
// their sources include it.
#include <string>
#include <type_traits>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include "core/Idioma.h"
#include "core/Version.h"

namespace ventanas_proyecto {

inline QString q(const std::string& s) { return QString::fromStdString(s); }
inline std::string s(const QString& t) { return t.toStdString(); }

inline bool chileno() { return Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno; }
inline unsigned char modo() { return Version::dameInstancia()->dameVersion(); }

// A control of that object name in `padre`, showing `texto` as its text
// (a group box: as its title).
template <class T>
T* hacer(QWidget* padre, const char* nombre, const QString& texto = {}) {
  T* w = new T(padre);
  w->setObjectName(nombre);
  if constexpr (std::is_same_v<T, QLabel> || std::is_same_v<T, QRadioButton> || std::is_same_v<T, QCheckBox> ||
                std::is_same_v<T, QPushButton> || std::is_same_v<T, QLineEdit>)
    w->setText(texto);
  else if constexpr (std::is_same_v<T, QGroupBox>)
    w->setTitle(texto);
  return w;
}

} // namespace ventanas_proyecto
