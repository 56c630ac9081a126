#include "report/SeccionesResultados.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Directorios.h"
#include "model/project/Defectos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "report/DocumentoPDF.h"
#include "results/Meses.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/SuperficieResultados.h"
#include "results/groups/Agrupaciones.h"

namespace informe {

namespace {

std::string d1(double v) { return plataforma::formatoDecimales(v, 1); }
std::string d2(double v) { return plataforma::formatoDecimales(v, 2); }

const std::vector<float> kAnchosMeses = {0.22f, 0.065f, 0.065f, 0.065f, 0.065f, 0.065f, 0.065f,
                                         0.065f, 0.065f, 0.065f, 0.065f, 0.065f, 0.065f};

// The path of a picture of the temporary folder, deleted.
std::string rutaNueva(const char* fichero) {
  const std::string ruta = plataforma::rutaParaEscribir(Directorios::dameInstancia()->dameRutaTemporal(fichero)).string();
  std::error_code ec;
  std::filesystem::remove(ruta, ec);
  return ruta;
}

std::string rutaTemporal(const char* fichero) { return Directorios::dameInstancia()->dameRutaTemporal(fichero); }

// The monthly table: values per square metre, then absolute values in kWh,
// or in MWh when a month exceeds 9999 kWh.
void tablaMensual(DocumentoPDF& d, const std::array<float, 12>& cal, const std::array<float, 12>& ref, float area) {
  std::vector<std::string> cabecera = {" "};
  for (const char* m : resultados::kMeses) cabecera.push_back(m);
  d.escribirCabeceraTablaDoble(cabecera, kAnchosMeses);
  auto fila = [&](const std::string& titulo, const std::array<float, 12>& v, double factor, int decimales) {
    std::vector<std::string> textos = {titulo};
    for (float x : v) textos.push_back(plataforma::formatoDecimales(x * factor, decimales));
    d.escribirFilaTabla(textos, kAnchosMeses);
  };
  fila("Calefacción (kWh/m²)", cal, 1, 1);
  fila("Refrigeración (kWh/m²)", ref, 1, 1);
  bool grande = false;
  for (int m = 0; m < 12; ++m)
    grande = grande || std::fabs(cal[static_cast<std::size_t>(m)] * area) > 9999 ||
             std::fabs(ref[static_cast<std::size_t>(m)] * area) > 9999;
  if (grande) {
    fila("Calefacción (MWh)", cal, area * 0.001, 2);
    fila("Refrigeración (MWh)", ref, area * 0.001, 2);
  } else {
    fila("Calefacción (kWh)", cal, area, 1);
    fila("Refrigeración (kWh)", ref, area, 1);
  }
}

void tablaEspacios(DocumentoPDF& d, const ResEdificio& ed, bool calefaccion) {
  const std::vector<std::string> cabecera = {"Espacio", "Superficie (m²)", "Demanda (kWh/m²)", "Demanda (kWh)"};
  const std::vector<float> anchos = {0.4f, 0.2f, 0.2f, 0.2f};
  d.escribirCabeceraTabla(cabecera, anchos);
  for (int i = 0; i < ed.numEspacios && i < static_cast<int>(ed.tablaEspacios.size()); ++i) {
    const FilaEspacioEdificio& f = ed.tablaEspacios[static_cast<std::size_t>(i)];
    const float v = calefaccion ? f.calefaccion : f.refrigeracion;
    d.escribirFilaTabla({f.nombre, d1(f.area), d2(v), d2(v * f.area)}, anchos);
    if (d.saltoPagina()) d.escribirCabeceraTabla(cabecera, anchos);
  }
}

void tablaDesglose(DocumentoPDF& d, const char* titulo, const char* primera, const SuperficieResultados::Celdas& grid) {
  d.finPagina();
  d.nuevaPagina();
  d.escribirTitulo(titulo, 2);
  d.escribirCabeceraTablaDoble({" ", "Calefacción", "Refrigeración"}, {0.4f, 0.3f, 0.3f});
  const std::vector<float> anchos = {0.4f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
  const std::vector<std::string> cabecera = {primera, "Ganancias", "Pérdidas", "Neto", "Ganancias", "Pérdidas", "Neto"};
  d.escribirCabeceraTabla(cabecera, anchos);
  // A grid without rows still shows one (empty) row.  A long table goes on
  // on the next page under its header.
  const int filas = std::max(1, static_cast<int>(grid.filas.size()));
  for (int r = 0; r < filas; ++r) {
    std::vector<std::string> textos;
    for (int c = 0; c < grid.columnas; ++c)
      textos.push_back(grid.texto(static_cast<std::size_t>(r), static_cast<std::size_t>(c)).value_or(std::string()));
    d.escribirFilaTabla(textos, anchos);
    if (r + 1 < filas && d.saltoPagina()) d.escribirCabeceraTabla(cabecera, anchos);
  }
}

// The monthly part of a space or a group, from what the form shows.
void seccionMensual(DocumentoPDF& d, SuperficieResultados& formas, const std::array<float, 12>& cal,
                    const std::array<float, 12>& ref, float area) {
  using G = SuperficieResultados::Grafico;
  formas.guardarGrafico(G::refrigeracionMensual, rutaNueva("EMRef.jpg"));
  formas.guardarGrafico(G::calefaccionMensual, rutaNueva("EMCal.jpg"));
  d.escribirTitulo("Resultados Mensuales", 2);
  d.escribirImagen(rutaTemporal("EMCal.jpg"), 0.6f);
  d.escribirPieFigura(" Demanda de Calefacción (kWh/m²)");
  d.escribirImagen(rutaTemporal("EMRef.jpg"), 0.6f);
  d.escribirPieFigura(" Demanda de Refrigeración (kWh/m²)");
  tablaMensual(d, cal, ref, area);
  const Defectos* defectos = Defectos::dameInstancia();
  if (defectos->cbDesgloseConcept)
    tablaDesglose(d, "Desglose por Conceptos (kWh/m²)", "Concepto", formas.celdas(SuperficieResultados::Rejilla::conceptos));
  if (defectos->cbDesgloseCompo)
    tablaDesglose(d, "Desglose por Componentes (kWh/m²)", "Componente",
                  formas.celdas(SuperficieResultados::Rejilla::componentes));
}

} // namespace

void escribirResultadosEdificio(DocumentoPDF& d, ResEdificio& ed, SuperficieResultados& formas) {
  formas.mostrar(ed);
  formas.guardarGrafico(SuperficieResultados::Grafico::refrigeracionEdificio, rutaNueva("RefrigEdi.jpg"));
  formas.guardarGrafico(SuperficieResultados::Grafico::calefaccionEdificio, rutaNueva("CalEdi.jpg"));
  d.escribirTitulo("Resultados Para el Edificio", 0);
  d.finPagina();
  d.nuevaPagina();
  const float area = ed.numEspacios < static_cast<int>(ed.tablaEspacios.size())
                         ? ed.tablaEspacios[static_cast<std::size_t>(ed.numEspacios)].area
                         : 0.0f;
  d.escribirTitulo("Demanda Anual", 1);
  d.escribirLinea("", "", 3, 12);
  d.escribirCabeceraTablaDoble({" ", "Demanda (kWh/m²)", "Demanda (kWh)"}, {0.4f, 0.3f, 0.3f});
  d.escribirFilaTabla({"Calefacción", d1(ed.calefaccionAnual), d1(ed.calefaccionAnual * area)}, {0.4f, 0.3f, 0.3f});
  d.escribirFilaTabla({"Refrigeración", d1(ed.refrigeracionAnual), d1(ed.refrigeracionAnual * area)},
                      {0.4f, 0.3f, 0.3f});
  d.escribirLinea("", "", 3, 12);
  d.escribirTitulo("Demanda Mensual", 1);
  d.escribirLinea("", "", 3, 12);
  d.escribirImagen(rutaTemporal("CalEdi.jpg"), 0.8f);
  d.escribirPieFigura(" Demanda de Calefacción (kWh/m²)");
  d.escribirImagen(rutaTemporal("RefrigEdi.jpg"), 0.8f);
  d.escribirPieFigura("Demanda de Refrigeración (kWh/m²)");
  // The monthly values the form's charts show.
  tablaMensual(d, ed.calefaccionMensual, ed.refrigeracionMensual, area);
  if (!Defectos::dameInstancia()->cbResPorEspD) return;
  d.finPagina();
  d.nuevaPagina();
  d.escribirTitulo("Demanda Anual por Espacios", 1);
  d.escribirLinea("Demanda Anual de Calefacción (kWh/m²)", "", 3, 12);
  tablaEspacios(d, ed, true);
  d.escribirLinea("", "", 5, 12);
  d.escribirLinea("Demanda Anual de Refrigeración (kWh/m²)", "", 3, 12);
  tablaEspacios(d, ed, false);
}

void escribirResultadosEspacio(DocumentoPDF& d, ResEspacio& e, SuperficieResultados& formas) {
  formas.mostrar(e);
  seccionMensual(d, formas, e.calefaccionMensual, e.refrigeracionMensual, e.area);
}

void escribirPDFDemanda(DocumentoPDF& d, UnionResEspacio& grupo, SuperficieResultados& formas) {
  formas.mostrar(grupo);
  seccionMensual(d, formas, grupo.mensualCombinado(true), grupo.mensualCombinado(false), grupo.area);
}

void escribirAgrupaciones(DocumentoPDF& d, const Agrupaciones& agrupaciones, SuperficieResultados& formas,
                          bool cargasPunta) {
  if (agrupaciones.grupos().empty()) return;
  d.finPagina();
  d.nuevaPagina();
  d.escribirTitulo("Resultados Para las Uniones de Espacios", 0);
  d.finPagina();
  d.nuevaPagina();
  for (const auto& g : agrupaciones.grupos()) {
    d.escribirTitulo(g->nombre, 1);
    if (cargasPunta) escribirPDFCargasPunta(d, *g, formas);
    else escribirPDFDemanda(d, *g, formas);
  }
}

void escribirGraficosAdicionales(DocumentoPDF& d, SuperficieResultados& formas) {
  const std::vector<std::string> titulos = formas.titulosImagenes();
  if (titulos.empty()) return;
  d.finPagina();
  d.nuevaPagina();
  d.escribirTitulo("Gráficos Adicionales", 1);
  for (std::size_t k = 0; k < titulos.size(); ++k) {
    formas.guardarImagen(k, rutaNueva("Imag.jpg"));
    const std::string& titulo = titulos[k];
    d.escribirTitulo(titulo, 2);
    d.escribirImagen(rutaTemporal("Imag.jpg"), 0.52f);
    d.escribirPieFigura(titulo);
    if (k % 2 == 0) {
      d.finPagina();
      d.nuevaPagina();
    }
  }
}

} // namespace informe
