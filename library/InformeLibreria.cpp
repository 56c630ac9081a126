/*
 * Lays out the library's report tables as rows of cell texts, column widths and font styles, and
 * hands each row to the PDF document for drawing. It keeps no state between calls, so the caller
 * sets the order: the constructions header first, then one table per construction.
 */
#include "library/InformeLibreria.h"

#include "platform/InformePDF.h"

namespace {
// Fractions of the table width, one per cell; each list adds up to 1.
const std::vector<float> kAnchosCerramiento = {0.45f, 0.35f, 0.1f, 0.1f};
const std::vector<float> kAnchosMaterial = {0.3f, 0.14f, 0.09f, 0.09f, 0.09f, 0.09f, 0.1f, 0.1f};
}  // namespace

void InformeLibreria::escribirCabeceraCerramientos(plataforma::InformePDF& documento) {
  documento.bajar(1.5f);
  documento.escribirFilaTabla({"Nombre", "Material", "Espesor (m)", "U (W/m²K)"},
                              kAnchosCerramiento,
                              {"Black-Izq", "Black-Izq", "Black-Izq", "Black-Izq"});
}

void InformeLibreria::escribirTablaCerramiento(plataforma::InformePDF& documento,
                                               const std::vector<std::string>& nombres,
                                               const std::vector<std::string>& materiales,
                                               const std::vector<std::string>& espesores) {
  if (nombres.empty()) return;
  // Layers::rellenarFilasInforme fills such a list as name, U, weight; the entry at index 2 is not
  // read here.
  const std::string u = nombres.size() > 1 ? nombres[1] : std::string();
  documento.escribirFilaTabla({nombres[0], "", "", u}, kAnchosCerramiento,
                              {"Black-Izq", "Normal", "Normal", "Black-Izq"});
  for (std::size_t i = 0; i < materiales.size(); ++i)
    documento.escribirFilaTabla({"", materiales[i], i < espesores.size() ? espesores[i] : "", ""},
                                kAnchosCerramiento, {"Normal", "Normal", "Normal", "Normal"});
}

void InformeLibreria::escribirTitulo(plataforma::InformePDF& documento, const std::string& titulo) {
  documento.escribirTitulo(titulo);
}

void InformeLibreria::escribirFilaResumen(plataforma::InformePDF& documento,
                                          GestorBD::Seccion seccion,
                                          const std::vector<std::string>& fila) {
  if (fila.empty()) return;
  std::vector<float> anchos;
  // The size test keeps cells and widths paired: a materials row without exactly eight cells takes
  // equal shares, so five cells get 0.2 each.
  if (seccion == GestorBD::kMateriales && fila.size() == kAnchosMaterial.size())
    anchos = kAnchosMaterial;
  else
    anchos.assign(fila.size(), 1.0f / static_cast<float>(fila.size()));
  documento.escribirFilaTabla(fila, anchos, std::vector<std::string>(fila.size(), "Normal"));
}
