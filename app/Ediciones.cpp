#include "app/Ediciones.h"

#include "core/Version.h"

namespace ediciones {
namespace {

const std::vector<FilaEdicion>& tabla() {
  static const std::vector<FilaEdicion> filas = [] {
    std::vector<FilaEdicion> t;

    FilaEdicion vatro{};
    vatro.modo = Version::kVatro;
    vatro.titulo[0] = "VATRO";
    vatro.titulo[2] = "Dunar_CL";
    vatro.icono[0] = "LOGO.ICO";
    vatro.icono[2] = "ZIVOVIZ.ICO";
    vatro.captionCalcular = "Calcular";
    vatro.imagenCalcular = 14;
    vatro.visibles = {"btnGrabarDiscos", "btnSeparador3", "btnExportar", "btnMurvane"};
    vatro.ocultosChile = {"btnExportar", "btnGrabarDiscos", "btnMurvane"};
    vatro.imagenes = {{"btnExportar", 26, ""}};
    vatro.ayuda[0] = "Vatro.chm";
    vatro.ayuda[1] = "Vatro.chm";
    vatro.ayuda[2] = "Dunar_CL.chm";
    t.push_back(vatro);

    // Edition 2: the main edition's row (its localities are the Spanish
    // file's Sevilla, whatever the language).
    FilaEdicion sevilla = vatro;
    sevilla.modo = Version::kEdicion2;
    for (auto& s : sevilla.titulo) s = "VATRO";
    for (auto& s : sevilla.icono) s = "LOGO.ICO";
    sevilla.ocultosChile.clear();
    for (auto& s : sevilla.ayuda) s = "Vatro.chm";
    t.push_back(sevilla);

    FilaEdicion pelmar{};
    pelmar.modo = Version::kPelmar;
    for (auto& s : pelmar.titulo) s = "Pelmar";
    for (auto& s : pelmar.icono) s = "Pelmar.ico";
    pelmar.iconoAplicacion = true;
    pelmar.visibles = {"btnCOF", "btnSeparador4", "btnSeparador3", "btnExportarVatro",
                       "btnExportar"};
    // Two exports, each named for what it writes: the sibling program's
    // project ("Exportar") and the main edition's ("Exportar a VATRO").
    pelmar.imagenes = {{"btnExportarVatro", 31, "Exportar a VATRO"}};
    t.push_back(pelmar);

    FilaEdicion rux{};
    rux.modo = Version::kMurvaneRux;
    for (auto& s : rux.titulo) s = "Murvane Rux";
    for (auto& s : rux.icono) s = "murvane.ICO";
    rux.captionCalcular = "C.Calif";
    rux.imagenCalcular = 36;
    rux.visibles = {"btnSistema", "btnCambiar"};
    for (auto& s : rux.ayuda) s = "MURVANE_RUX.chm";
    t.push_back(rux);

    FilaEdicion temudaro{};
    temudaro.modo = Version::kTemudaro;
    t.push_back(temudaro);
    return t;
  }();
  return filas;
}

}  // namespace

const std::vector<std::string>& comunesVisibles() {
  static const std::vector<std::string> v = {"btnCalcular", "btnResultados", "btnPDF"};
  return v;
}

const std::vector<std::string>& comunesOcultos() {
  static const std::vector<std::string> v = {"btnGrabarDiscos", "btnSeparador3", "btnSeparador4",
                                             "btnExportar",     "btnExportarVatro", "btnMurvane",
                                             "btnSistema"};
  return v;
}

const FilaEdicion* fila(unsigned char modo) {
  for (const FilaEdicion& f : tabla()) {
    if (f.modo == modo) return &f;
  }
  return nullptr;
}

std::string ficheroAyuda(unsigned char modo, unsigned char idioma) {
  const FilaEdicion* f = fila(modo);
  if (!f || idioma > 2) return {};
  return f->ayuda[idioma];
}

std::string sinCalculo(unsigned char modo, const std::string& carpetaPrograma) {
  const std::string edicion =
      modo == Version::kTemudaro
          ? "La edición Temudaro (marcos y acristalamientos) no calcula la demanda ni las cargas del edificio, y "
            "el cálculo de sus marcos y acristalamientos no forma parte de este programa"
          : "La edición " + std::to_string(modo) + " no calcula la demanda ni las cargas del edificio";
  return edicion + ". Calculan la edición principal (EDICION = 0), la de Sevilla (2), la de cargas punta (1) y "
                   "la de exportación (4): ponga una de ellas en " +
         carpetaPrograma + "config.ini y vuelva a abrir el programa.\n";
}

}  // namespace ediciones
