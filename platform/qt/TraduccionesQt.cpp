#include "platform/qt/TraduccionesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace plataforma {

bool cargarTraduccionesQt(const QString& lengua) {
  // One translator for the program, which the application owns.
  static QPointer<QTranslator> instalado;
  delete instalado.data();  // removes itself from the application
  if (lengua.isEmpty() || lengua == "en") return false;
  auto* traductor = new QTranslator(QCoreApplication::instance());
  // "qt_<lengua>" gathers the translations of every Qt module.
  if (!traductor->load("qt_" + lengua, QLibraryInfo::location(QLibraryInfo::TranslationsPath))) {
    delete traductor;
    return false;
  }
  QCoreApplication::installTranslator(traductor);
  instalado = traductor;
  return true;
}

} // namespace plataforma
