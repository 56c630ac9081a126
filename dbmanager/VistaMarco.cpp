#include "dbmanager/VistaMarco.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>

#include "dbmanager/PaginasElemento.h"
#include "dbmanager/TforGestorBD.h"
#include "library/Marco.h"

VistaMarco::VistaMarco(Marco* m, TforGestorBD* f) : marco(m), formulario(f) {}

int VistaMarco::mostrar() {
  if (!marco || !formulario) return 0;
  TforGestorBD& f = *formulario;
  paginas::abrirPagina(f, Marco::TIPO, *marco);
  paginas::mostrarNumero(f.edFrameWidth, *marco, "frameWidth");
  paginas::mostrarNumero(f.edFrameConduct, *marco, "frameConduct");
  paginas::mostrarNumero(f.edFrameAbs, *marco, "frameAbs");
  actualizarFormulario();
  return 0;
}

void VistaMarco::actualizarFormulario() {
  if (!marco || !formulario) return;
  TforGestorBD& f = *formulario;
  paginas::habilitar({f.edNombreMar, f.edFrameConduct, f.edFrameAbs, f.edFrameWidth, f.btnAceptarMar},
                     !marco->esLibreria());
}

bool VistaMarco::aceptar() {
  if (!marco || !formulario) return false;
  TforGestorBD& f = *formulario;
  if (!paginas::comprobarNumeros(*marco, {{f.edFrameConduct, "frameConduct"}, {f.edFrameAbs, "frameAbs"}}))
    return false;
  paginas::aceptarNombre(*marco, f.edNombreMar, f, "El nombre del marco es incorrecto.");
  marco->ponAtributoTexto("Grupo", paginas::grupoSeleccionado(f));
  // What the user changed goes back (the hidden width never is).
  paginas::ponerSiEditado(*marco, "frameConduct", f.edFrameConduct);
  paginas::ponerSiEditado(*marco, "frameAbs", f.edFrameAbs);
  paginas::ponerSiEditado(*marco, "frameWidth", f.edFrameWidth);
  return true;
}
