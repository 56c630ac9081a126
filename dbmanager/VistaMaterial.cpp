#include "dbmanager/VistaMaterial.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>

#include <utility>

#include "core/Util.h"
#include "dbmanager/PaginasElemento.h"
#include "dbmanager/TforGestorBD.h"
#include "library/Material.h"

namespace {

constexpr const char* kCarpeta = "Materiales";
constexpr const char* kCero = "0.000";

// The property edits and their attributes, in the order they are set.
std::pair<QLineEdit*, const char*> propiedades(TforGestorBD& f, int i) {
  switch (i) {
    case 0: return {f.edEspesor, "Espesor"};
    case 1: return {f.edConductividad, "Conductividad"};
    case 2: return {f.edDensidad, "Densidad"};
    default: return {f.edCalor, "Calor especifico"};
  }
}

}  // namespace

VistaMaterial::VistaMaterial(Material* m, TforGestorBD* f) : material(m), formulario(f) {}

std::string VistaMaterial::textoPorDefecto(const std::string& atributo) {
  static const std::pair<const char*, const char*> tabla[] = {
      {"Espesor", "0.1"},      {"Conductividad", "0.6"}, {"Densidad", "1500"},
      {"Calor especifico", "800"}, {"Resistencia", "0.2"}, {"Vapor P", "1"}};
  for (const auto& [a, t] : tabla)
    if (atributo == a) return t;
  return {};
}

int VistaMaterial::mostrar() {
  if (!material || !formulario) return 0;
  TforGestorBD& f = *formulario;
  paginas::abrirPagina(f, Material::TIPO, *material);

  std::string tipo;
  material->dameAtributoTexto("Tipologia", tipo);
  {
    const QSignalBlocker b(f.cbTipoMat);
    f.cbTipoMat->clear();
    f.cbTipoMat->addItems({Material::kResistencia, Material::kPropiedades});
    f.cbTipoMat->setCurrentIndex(f.cbTipoMat->findText(QString::fromStdString(tipo)));
  }
  paginas::ponColor(f.cbTipoMat, paginas::dameEstado(*material, "Tipologia"));

  const QString cero = QString::fromStdString(paginas::conSeparador(kCero));
  if (tipo == Material::kPropiedades) {
    for (int i = 0; i < 4; ++i) {
      auto [edit, atributo] = propiedades(f, i);
      paginas::mostrarNumero(edit, *material, atributo);
    }
    paginas::mostrarOtro(f.edResistencia, cero);
    paginas::mostrarOtro(f.edVaporR, cero);
    paginas::ponColor(f.edVaporR, paginas::dameEstado(*material, "Vapor R"));
    material->calcularResistencia();
    f.rbPropiedades->setChecked(true);
  } else {
    // Given by its resistance: the properties stay in the material, the
    // page shows none.
    for (int i = 0; i < 4; ++i) {
      QLineEdit* edit = propiedades(f, i).first;
      paginas::mostrarOtro(edit, cero);
      paginas::ponColor(edit, ESTADO_DEFECTO);
    }
    paginas::mostrarNumero(f.edResistencia, *material, "Resistencia");
    paginas::mostrarNumero(f.edVaporR, *material, "Vapor R");
    f.rbResistencia->setChecked(true);
  }
  paginas::mostrarNumero(f.edVaporP, *material, "Vapor P");

  // Its own picture: none shown when it names none or the file is missing.
  std::string imagen;
  material->dameAtributoTexto("Imagen", imagen);
  paginas::mostrarImagen(f.imgDibujo, f.edImagenMat, kCarpeta, Util::dameNombreFichero(imagen));
  actualizarFormulario();
  return 0;
}

void VistaMaterial::actualizarFormulario() {
  if (!material || !formulario) return;
  TforGestorBD& f = *formulario;
  const bool libre = !material->esLibreria();
  paginas::habilitar({f.edNombreMat, f.cbTipoMat, f.rbPropiedades, f.rbResistencia, f.btnAceptarMat,
                      f.btnDibujoMat, f.edVaporP},
                     libre);
  const bool porPropiedades = f.rbPropiedades->isChecked();
  if (libre) {
    const QSignalBlocker b(f.cbTipoMat);
    f.cbTipoMat->setCurrentIndex(f.cbTipoMat->findText(porPropiedades ? Material::kPropiedades
                                                                       : Material::kResistencia));
  }
  paginas::habilitar({f.edEspesor, f.edConductividad, f.edDensidad, f.edCalor}, libre && porPropiedades);
  paginas::habilitar({f.edResistencia, f.edVaporR}, libre && !porPropiedades);
  const std::string ruta = paginas::texto(f.edImagenMat);
  if (!ruta.empty()) paginas::mostrarImagen(f.imgDibujo, f.edImagenMat, kCarpeta, ruta);
}

bool VistaMaterial::aceptar() {
  if (!material || !formulario) return false;
  TforGestorBD& f = *formulario;
  const bool porPropiedades = f.rbPropiedades->isChecked();
  // Nothing is set while a number the item cannot take is typed.
  const bool numerosAdmitidos =
      porPropiedades ? paginas::comprobarNumeros(*material, {{f.edEspesor, "Espesor"},
                                                             {f.edConductividad, "Conductividad"},
                                                             {f.edDensidad, "Densidad"},
                                                             {f.edCalor, "Calor especifico"},
                                                             {f.edVaporP, "Vapor P"}})
                     : paginas::comprobarNumeros(*material, {{f.edResistencia, "Resistencia"}, {f.edVaporP, "Vapor P"}});
  if (!numerosAdmitidos) return false;
  const bool eraPorResistencia = !material->esPorPropiedades();
  paginas::aceptarNombre(*material, f.edNombreMat, f, "El nombre del material es incorrecto.");
  material->ponAtributoTexto("Tipologia", paginas::texto(f.cbTipoMat));
  material->ponAtributoTexto("Imagen", Util::dameNombreFichero(paginas::texto(f.edImagenMat)));
  material->ponAtributoTexto("Grupo", paginas::grupoSeleccionado(f));
  if (f.rbPropiedades->isChecked()) aceptarPropiedades();
  else aceptarResistencia(!eraPorResistencia);
  paginas::ponerSiEditado(*material, "Vapor P", f.edVaporP, textoPorDefecto("Vapor P"));
  return true;
}

// Only what the user changed goes back: a field shows its number rounded.
void VistaMaterial::aceptarPropiedades() {
  for (int i = 0; i < 4; ++i) {
    auto [edit, atributo] = propiedades(*formulario, i);
    paginas::ponerSiEditado(*material, atributo, edit, textoPorDefecto(atributo));
  }
}

void VistaMaterial::aceptarResistencia(bool cambioDeTipo) {
  paginas::ponerSiEditado(*material, "Resistencia", formulario->edResistencia, textoPorDefecto("Resistencia"));
  // The thickness a layer of it takes in a construction's section, given
  // when it becomes a material by resistance (one read as such keeps its
  // own).
  if (cambioDeTipo) material->ponAtributoTexto("Espesor", "0.05");
}
