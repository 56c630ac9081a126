#pragma once
// The captions that Qt's own file dialog shows on its two buttons ("Open"
// and "Cancel" in Qt's English), in the translations installed now.
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QPushButton>
#include <QString>
#include <utility>

namespace pruebas {

// Whether the system holds Qt's Spanish translations (scripts/setup installs
// them).
inline bool hayTraduccionesQtEspanol() {
  return QFile::exists(QLibraryInfo::location(QLibraryInfo::TranslationsPath) + "/qt_es.qm");
}

// The accept and cancel buttons' texts of a file dialog to open a file,
// without the accelerator marks.
inline std::pair<QString, QString> botonesDialogoAbrir() {
  QFileDialog dialogo;
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.setAcceptMode(QFileDialog::AcceptOpen);
  auto* caja = dialogo.findChild<QDialogButtonBox*>();
  if (!caja || !caja->button(QDialogButtonBox::Open) || !caja->button(QDialogButtonBox::Cancel)) return {};
  return {caja->button(QDialogButtonBox::Open)->text().remove('&'),
          caja->button(QDialogButtonBox::Cancel)->text().remove('&')};
}

}  // namespace pruebas
