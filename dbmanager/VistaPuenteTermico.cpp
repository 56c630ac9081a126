#include "dbmanager/VistaPuenteTermico.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>

#include "core/Error.h"
#include "core/Util.h"
#include "dbmanager/PaginasElemento.h"
#include "dbmanager/TforGestorBD.h"
#include "library/CamposLibreria.h"
#include "library/PuenteTermico.h"

namespace {
constexpr const char* kCarpeta = "Puentes";
}

VistaPuenteTermico::VistaPuenteTermico(PuenteTermico* p, TforGestorBD* f) : puente(p), formulario(f) {}

const std::vector<std::string>& VistaPuenteTermico::zonas() {
  static const std::vector<std::string> z{"A", "B", "C", "D", "E"};
  return z;
}

int VistaPuenteTermico::mostrar() {
  if (!puente || !formulario) return 0;
  TforGestorBD& f = *formulario;
  paginas::abrirPagina(f, PuenteTermico::TIPO, *puente);
  std::string t;
  paginas::mostrarNumero(f.edFi, *puente, "Fi");
  paginas::mostrarNumero(f.edEfe, *puente, "Efe");
  puente->dameAtributoTexto("Zona", t);
  paginas::rellenarCombo(f.cbZona, zonas(), t);
  paginas::ponColor(f.cbZona, paginas::dameEstado(*puente, "Zona"));
  // Its own picture: none shown when it names none or the file is missing.
  puente->dameAtributoTexto("Imagen", t);
  paginas::mostrarImagen(f.imgDibujoPue, f.edImagenPue, kCarpeta, Util::dameNombreFichero(t));
  actualizarFormulario();
  return 0;
}

void VistaPuenteTermico::actualizarFormulario() {
  if (!puente || !formulario) return;
  TforGestorBD& f = *formulario;
  paginas::habilitar({f.edNombrePue, f.edFi, f.edEfe, f.btnAceptarPue, f.cbZona}, !puente->esLibreria());
  const std::string ruta = paginas::texto(f.edImagenPue);
  if (!ruta.empty()) paginas::mostrarImagen(f.imgDibujoPue, f.edImagenPue, kCarpeta, ruta);
}

bool VistaPuenteTermico::comprobarNombre(const std::string& nombre) const {
  if (!nombre.empty() && !libreria::nombreEnUso(*puente, nombre)) return true;
  Error::dameInstancia()->mostrarMensaje("El nombre del puente térmico es incorrecto.", "Información");
  return false;
}

bool VistaPuenteTermico::aceptar() {
  if (!puente || !formulario) return false;
  TforGestorBD& f = *formulario;
  if (!paginas::comprobarNumeros(*puente, {{f.edFi, "Fi"}, {f.edEfe, "Efe"}})) return false;
  const std::string nombre = paginas::texto(f.edNombrePue);
  if (nombre != puente->dameNombre() && comprobarNombre(nombre)) {
    puente->ponAtributoTexto("Nombre", nombre);
    if (QTreeWidgetItem* nodo = f.tvBaseDatos->currentItem())
      nodo->setText(0, QString::fromStdString(puente->dameNombre()));
  }
  puente->ponAtributoTexto("Grupo", paginas::grupoSeleccionado(f));
  paginas::ponerSiEditado(*puente, "Fi", f.edFi);
  paginas::ponerSiEditado(*puente, "Efe", f.edEfe);
  // A zone the list does not offer (none chosen) is kept as read.
  if (const std::string zona = paginas::texto(f.cbZona); !zona.empty()) puente->ponAtributoTexto("Zona", zona);
  puente->ponAtributoTexto("Imagen", Util::dameNombreFichero(paginas::texto(f.edImagenPue)));
  return true;
}
