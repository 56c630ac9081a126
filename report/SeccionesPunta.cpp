// The peak-load sections of a space in the report: peak tables, pictures of
// the peak days and their hourly tables.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Directorios.h"
#include "model/project/Defectos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "report/DocumentoPDF.h"
#include "report/SeccionesResultados.h"
#include "results/ResEspacio.h"
#include "results/ResVentana.h"
#include "results/SuperficieResultados.h"
#include "results/groups/UnionResEspacio.h"

namespace informe {

namespace {

// Series of each value column of the hourly table.
constexpr int kColumnasHorarias[19] = {1, 3, 4, 2, 5, 7, 10, 11, 12, 8, 26, 28, 24, 0, 16, 14, 30, 15, 31};

// Takes watts and gives kilowatts, dropping a decimal for large values to suit the narrow hourly
// columns: 5230 W is 5.23 with two decimals, 123456 W is 123.5 with one. Negative values are below
// the limit, so they always get two.
std::string kWHorario(double w) {
  const double v = w * 0.001;
  return plataforma::formatoDecimales(v, v < 99.99 ? 2 : 1);
}

std::string kW(double w) { return plataforma::formatoDecimales(w * 0.001, 1); }

const char* const kMeses[12] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
// The design days of a month, from its first.
const char* const kDias[7] = {"martes", "miércoles", "jueves", "viernes", "sabado", "domingo", "lunes"};

// Months count from 1 and days from 0: month 7 with day 0 reads "julio, martes a las ... horas". A
// month or day out of range leaves its name empty, and the rest of the phrase is still written.
std::string momento(const PuntaEspacio& p) {
  const int mes = static_cast<int>(p.mes);
  const std::string m = mes >= 1 && mes <= 12 ? kMeses[mes - 1] : "";
  const std::string d = p.dia >= 0 && p.dia < 7 ? kDias[p.dia] : "";
  return m + ", " + d + " a las " + plataforma::formatoCorto(p.hora) + " horas";
}

// The section's pages: a page just begun holds nothing yet, so a part that
// begins a page of its own does not leave an empty one.
class Paginas {
 public:
  // The reference is kept, so the document must outlive this object. It starts as not empty, since
  // the section's first line goes on the page already open.
  explicit Paginas(DocumentoPDF& d) : d_(d) {}
  void nueva() {
    // On a page just begun this only takes the page for the coming part. The mark is cleared
    // either way, so a second call in a row does turn the page.
    if (!vacia_) {
      d_.finPagina();
      d_.nuevaPagina();
    }
    vacia_ = false;
  }
  // Whoever writes without calling nueva() first must report it here, or the next part would share
  // the page.
  void escrito() { vacia_ = false; }
  // Only for a page that someone else has begun and left blank, as escribirPDFTablaHoraria does at
  // its end.
  void empezada() { vacia_ = true; }

 private:
  DocumentoPDF& d_;
  bool vacia_ = false;
};

void lineaTexto(DocumentoPDF& d, const std::string& texto) { d.escribirLinea(texto, "", 3, 12); }

// A table of `lineas` lines (its headers and rows) begins a new page when
// it would not end above the rows' limit, so that it is read whole.
void entera(DocumentoPDF& d, int lineas) {
  // y falls down the page. Ten lines take 6 kU, and the page is turned when dameY() less that
  // height lies more than 50 below dameLimiteInferior(). The 0.6 must match the line height that
  // tablaPunta sets.
  if (d.dameY() - static_cast<float>(lineas) * 0.6f * DocumentoPDF::kU < d.dameLimiteInferior() - 50) {
    d.finPagina();
    d.nuevaPagina();
  }
}

// Rows of a table, each checked against the page's end: a row that starts
// a new page repeats the column header first.
void filas(DocumentoPDF& d, const std::vector<std::vector<std::string>>& filas, const std::vector<std::string>& cabecera,
           const std::vector<float>& anchos) {
  // The last row is compared by address and skips the page check, so a table that ends at the foot
  // of a page is not followed by a header without rows. With no rows the loop does nothing.
  for (const auto& f : filas) {
    d.escribirFilaTabla(f, anchos);
    if (&f != &filas.back() && d.saltoPagina()) d.escribirCabeceraTabla(cabecera, anchos);
  }
}

// The peak and breakdown tables of a case, from the peaks of both
// criteria; a space's tables name the moment of each peak under their
// heading, a group's (whose peaks may be sums of several moments) do not.
void tablaPunta(DocumentoPDF& d, const PuntaEspacio (&puntas)[2][4], bool conMomento, CasoPunta caso,
                const std::string& titulo, const SuperficieResultados::Celdas& etiquetas,
                const SuperficieResultados::Celdas& etiquetasDesglose) {
  // Heating tables print sensible and latent; cooling ones add the total. The case also serves as
  // the second index of the peaks, whose first index is 0 for the space's own peak and 1 for the
  // coil's.
  const bool calefaccion = caso == CasoPunta::calefaccionTV || caso == CasoPunta::calefaccionTC;
  const int k = static_cast<int>(caso);
  const PuntaEspacio& local = puntas[0][k];
  const PuntaEspacio& bateria = puntas[1][k];
  const std::string panelBateria = calefaccion ? "Para Punta Sensible en la Batería" : "Para Punta Total en la Batería";
  // The upper headers span the lower columns exactly: 0.399 is two columns of 0.1995 in heating or
  // three of 0.133 in cooling, and with the 0.202 of the labels the row adds up to 1. Change the
  // widths of both levels together.
  const std::vector<float> anchosA = {0.202f, 0.399f, 0.399f};
  const int columnas = calefaccion ? 2 : 3;
  std::vector<std::string> cabeceraC = {" "};
  std::vector<float> anchosC = {0.202f};
  for (int p = 0; p < 2; ++p)
    for (int c = 0; c < columnas; ++c) {
      cabeceraC.push_back(c == 0 ? "Sensible" : c == 1 ? "Latente" : "Total");
      anchosC.push_back(calefaccion ? 0.1995f : 0.133f);
    }
  // Labels come from the form's grid, column 0, and the fixed Spanish text stands in when the cell
  // gives none. Callers pass f + 1, so row 0 of the grid is not used as a row label.
  const auto etiqueta = [](const SuperficieResultados::Celdas& g, int fila, const char* porDefecto) {
    return g.texto(static_cast<std::size_t>(fila), 0).value_or(porDefecto);
  };
  // One row holds the label and then all the columns of the first criterion followed by those of
  // the second, the same order in which cabeceraC was built.
  const auto fila = [&](const std::string& nombre, DesglosePunta::Fila f) {
    std::vector<std::string> textos = {nombre};
    for (const PuntaEspacio* p : {&local, &bateria})
      for (int c = 0; c < columnas; ++c) textos.push_back(kW(p->desglose.valores[f][static_cast<std::size_t>(c)]));
    return textos;
  };

  // The heading with its table: a blank line, three header rows and three
  // rows.
  entera(d, 10);
  d.escribirTitulo(titulo, 2);
  lineaTexto(d, " ");
  // Set after the heading, so that the table's rows have the height that entera() counted with.
  d.ponAlturaLinea(0.6f * DocumentoPDF::kU);
  if (conMomento) {
    d.escribirCabeceraTablaDoble({" ", "Para Punta Sensible en el Local", panelBateria}, anchosA);
    d.escribirCabeceraTablaDoble({"kW", momento(local), momento(bateria)}, anchosA);
  } else {
    d.escribirCabeceraTablaDoble({caso == CasoPunta::calefaccionTV ? " kW" : "kW", "Para Punta Sensible en el Local",
                                  panelBateria},
                                 anchosA);
    cabeceraC[0] = "  ";
  }
  d.escribirCabeceraTablaDoble(cabeceraC, anchosC);
  const char* nombres[3] = {"Local", "Ventilación", "Total"};
  // Runs parallel to nombres: the total row is read from the breakdown's bateria entry.
  const DesglosePunta::Fila filasPunta[3] = {DesglosePunta::local, DesglosePunta::ventilacion, DesglosePunta::bateria};
  std::vector<std::vector<std::string>> datos;
  for (int f = 0; f < 3; ++f) datos.push_back(fila(etiqueta(etiquetas, f + 1, nombres[f]), filasPunta[f]));
  filas(d, datos, cabeceraC, anchosC);
  // The breakdown: two lines, two header rows and seven rows.
  entera(d, 12);
  lineaTexto(d, " ");
  lineaTexto(d, "Desglose:");
  std::vector<std::string> cabeceraDesglose = cabeceraC;
  d.escribirCabeceraTablaDoble({"kW", "Para Punta Sensible en el Local", panelBateria}, anchosA);
  d.escribirCabeceraTablaDoble(cabeceraDesglose, anchosC);
  const char* partes[7] = {"Cond. Muros", "Cond. Cubiertas", "Cond. Suelos", "Cond. Ventanas",
                           "Rad. Ventanas", "Cargas Internas", "Ventilación"};
  datos.clear();
  // The seven labels rely on the breakdown rows being consecutive in DesglosePunta::Fila from
  // muros on, in the order of partes. Reordering that enumeration would put values beside the
  // wrong names.
  for (int f = 0; f < 7; ++f)
    datos.push_back(fila(etiqueta(etiquetasDesglose, f + 1, partes[f]), static_cast<DesglosePunta::Fila>(DesglosePunta::muros + f)));
  filas(d, datos, cabeceraDesglose, anchosC);
  d.ponAlturaLinea(0.6f * DocumentoPDF::kU);
}

// One picture of the section with the hourly table that follows it. The file name has no
// extension; cargasPunta adds ".jpg".
struct Imagen {
  bool Defectos::*opcion;
  const char* fichero;
  const char* titulo;
  CasoPunta caso;
  CriterioPunta criterio;
  const char* tituloTabla;
};

// cargasPunta picks the entries by position, so the order matters: heating then cooling at
// variable temperature (0 to 3), then the same at constant temperature (4 to 7). Within each pair
// the space's peak comes first and the coil's second.
const Imagen kImagenes[8] = {
    {&Defectos::cbEvoCalLoc, "EHI1", "Resultados Horarios de Calefacción para Punta en el Local, a Temperatura Variable",
     CasoPunta::calefaccionTV, CriterioPunta::local,
     "Tabla de Evolución Horaria de Cargas de Calefacción para Punta en el Local, a Temperatura Variable ( kW):"},
    {&Defectos::cbEvoCalBat, "EHI1B", "Resultados Horarios de Calefacción para Punta en la Batería, a Temperatura Variable",
     CasoPunta::calefaccionTV, CriterioPunta::bateria,
     "Tabla de Evolución Horaria de Cargas de Calefacción para Punta en la Batería, a Temperatura Variable (kW):"},
    {&Defectos::cbEvoRefLoc, "EHV1", " Resultados Horarios de Refrigeración para Punta en el Local, a Temperatura Variable",
     CasoPunta::refrigeracionTV, CriterioPunta::local,
     "Tabla de Evolución Horaria de Cargas de Refrigeración para Punta en el Local, a Temperatura Variable ( kW):"},
    {&Defectos::cbEvoRefBat, "EHV1B",
     " Resultados Horarios de Refrigeración para Punta en la Batería, a Temperatura Variable", CasoPunta::refrigeracionTV,
     CriterioPunta::bateria,
     "Tabla de Evolución Horaria de Cargas de Refrigeración para Punta en la Batería, a Temperatura Variable ( kW):"},
    {&Defectos::cbEvoCalLocC, "EHI1C", "Resultados Horarios de Calefacción para Punta en el Local, a Temperatura Constante",
     CasoPunta::calefaccionTC, CriterioPunta::local,
     "Tabla de Evolución Horaria de Cargas de Calefacción para Punta en el Local, a Temperatura Constante ( kW):"},
    {&Defectos::cbEvoCalBatC, "EHI1CB",
     "Resultados Horarios de Calefacción para Punta en la Batería, a Temperatura Constante", CasoPunta::calefaccionTC,
     CriterioPunta::bateria,
     "Tabla de Evolución Horaria de Cargas de Calefacción para Punta en la Batería, a Temperatura Constante ( kW):"},
    {&Defectos::cbEvoRefLocC, "EHV1C", "Resultados Horarios de Refrigeración para Punta en el Local, a Temperatura Constante",
     CasoPunta::refrigeracionTC, CriterioPunta::local,
     "Tabla de Evolución Horaria de Cargas de Refrigeración para Punta en el Local, a Temperatura Constante ( kW):"},
    {&Defectos::cbEvoRefBatC, "EHV1CB",
     "Resultados Horarios de Refrigeración para Punta en la Batería, a Temperatura Constante", CasoPunta::refrigeracionTC,
     CriterioPunta::bateria,
     "Tabla de Evolución Horaria de Cargas de Refrigeración para Punta en la Batería, a Temperatura Constante ( kW):"},
};

// Removes the picture of an earlier run before a new one is drawn, so that if drawing fails no
// older picture remains at this path. The error code keeps a missing file from throwing.
std::string rutaImagenNueva(const std::string& fichero) {
  const std::string ruta =
      plataforma::rutaParaEscribir(Directorios::dameInstancia()->dameRutaTemporal(fichero)).string();
  std::error_code ec;
  std::filesystem::remove(ruta, ec);
  return ruta;
}

} // namespace

// Needs an open page on entry, which it ends, and leaves a new blank portrait page open. Callers
// that track pages must take that into account, as cargasPunta does with empezada().
void escribirPDFTablaHoraria(DocumentoPDF& d, const std::vector<std::vector<double>>& series, const std::string& titulo) {
  d.finPagina();
  // The turn is made between pages, because a page has its size from the moment it begins.
  d.girarPagina(true);
  d.nuevaPagina();
  lineaTexto(d, titulo);
  // The title is followed by three header rows and 24 hours with no page check in between, so the
  // lines are set closer: 27 of them take 14.04 kU instead of 16.2.
  d.ponAlturaLinea(0.52f * DocumentoPDF::kU);
  // Three header levels over the same 20 columns of 0.05. The 0.5 of the sensible loads, for
  // instance, covers five conduction columns, one of radiation, three of internal sources and one
  // of infiltration. Each level adds up to 1.
  d.escribirCabeceraTablaDoble({"kW", "Cargas sensibles en el Local", "Cargas latentes en el Local", "Total Local",
                                "Ventilación", "Total"},
                               {0.05f, 0.5f, 0.15f, 0.1f, 0.1f, 0.1f});
  d.escribirCabeceraTablaAgrupada({"  ", "Conducción Cerramientos", "Radiac.", "Fuentes internas", "Infiltrac.",
                                   "Fuentes internas", "Infiltrac.", "Sensible", "Latente", "Sensible", "Latente",
                                   "Sensible", "Latente"},
                                  {0.05f, 0.25f, 0.05f, 0.15f, 0.05f, 0.1f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f},
                                  {false, true, true, true, false, true, false, false, false, false, false, false, false});
  const std::vector<float> anchos(20, 0.05f);
  // The flagged columns are those with a label at this third level: 0 to 9, 11 and 12. The others
  // are already named in the level above and carry a blank here.
  std::vector<bool> enmarcadas(20, false);
  for (int i = 0; i < 10; ++i) enmarcadas[static_cast<std::size_t>(i)] = true;
  enmarcadas[11] = enmarcadas[12] = true;
  d.escribirCabeceraTablaAgrupada({"Hora", "Ext.", "Cub.", "Suelos", "Int.", "Vent.", "Vent.", "Ocupac.", "Ilumina.",
                                   "Equipos", " ", "Ocupac.", "Equipos", " ", " ", " ", " ", " ", " ", " "},
                                  anchos, enmarcadas);
  // A missing series or a series shorter than 24 hours prints as zero, so the table always has all
  // its cells.
  const auto valor = [&](std::size_t s, std::size_t h) {
    return s < series.size() && h < series[s].size() ? series[s][h] : 0.0;
  };
  for (int h = 0; h < 24; ++h) {
    std::vector<std::string> fila = {std::to_string(h)};
    // The columns follow the headers, not the series numbers. A latent column reads the series 16
    // above its sensible one: occupancy 10 and 26, equipment 12 and 28, infiltration 8 and 24, the
    // space's total 0 and 16.
    for (int s : kColumnasHorarias)
      fila.push_back(kWHorario(valor(static_cast<std::size_t>(s), static_cast<std::size_t>(h))));
    d.escribirFilaTabla(fila, anchos);
  }
  // The line height stays in the document, so the usual one is put back for the tables that come
  // next.
  d.ponAlturaLinea(0.6f * DocumentoPDF::kU);
  // The landscape page is ended before the document turns back, so that
  // what follows starts on a portrait page.
  d.finPagina();
  d.girarPagina(false);
  d.nuevaPagina();
}

namespace {

// What a peak section prints of a space or a group: its area, its peaks
// and the month of each; the form works on it already.
struct FuentePunta {
  float area = 0.0f;
  // Indexed by criterion and then by case, as tablaPunta reads it.
  PuntaEspacio puntas[2][4];
  // Asked once for each of the eight combinations. The callers' lambdas refer to the space or
  // group itself, so a source must not outlive it.
  std::function<int(CriterioPunta, CasoPunta)> mes;
  bool conMomento = true;
};

// Common part of spaces and groups. The form must already be prepared with empezarPuntas(); this
// function ends that state with terminarPuntas(), so it can run only once per preparation.
// Variable temperature goes before constant, and heating before cooling.
void cargasPunta(DocumentoPDF& d, const FuentePunta& e, SuperficieResultados& formas) {
  const Defectos& o = *Defectos::dameInstancia();
  // The month of each criterion and case that the pictures draw.
  int meses[2][4] = {};
  for (int c = 0; c < 2; ++c)
    for (int k = 0; k < 4; ++k)
      meses[c][k] = std::max(0, e.mes(static_cast<CriterioPunta>(c), static_cast<CasoPunta>(k)));

  Paginas paginas(d);
  lineaTexto(d, "Superficie: " + plataforma::formatoDecimales(e.area, 1) + " m²");
  const auto imagen = [&](const Imagen& im) {
    const bool calefaccion = im.caso == CasoPunta::calefaccionTV || im.caso == CasoPunta::calefaccionTC;
    const std::string fichero = std::string(im.fichero) + ".jpg";
    // The drawing writes the file that escribirImagen reads just below, so it must come first. It
    // also receives the criterion, which seriesHorarias does not, so the hourly series are asked
    // for after it.
    formas.dibujarPunta(im.caso, im.criterio, meses, rutaImagenNueva(fichero));
    paginas.nueva();
    d.escribirTitulo(im.titulo, 2);
    d.escribirImagen(Directorios::dameInstancia()->dameRutaTemporal(fichero), 0.7f);
    d.escribirPieFigura(calefaccion ? " Carga de Calefacción (W)" : " Carga de Refrigeración (W)");
    escribirPDFTablaHoraria(d, formas.seriesHorarias(im.caso), im.tituloTabla);
    // The hourly table has left a blank page open; without this mark the next picture or table
    // would turn it and leave it empty in the report.
    paginas.empezada();
  };

  // Read once, after the form is prepared, and shared by the four tables.
  const SuperficieResultados::Celdas etiquetas = formas.celdas(SuperficieResultados::Rejilla::punta);
  const SuperficieResultados::Celdas etiquetasDesglose = formas.celdas(SuperficieResultados::Rejilla::desglosePunta);
  if (o.cbTPCal) {
    tablaPunta(d, e.puntas, e.conMomento, CasoPunta::calefaccionTV, "Carga Punta de Calefacción a Temperatura Variable (kW)", etiquetas,
               etiquetasDesglose);
    paginas.escrito();
  }
  if (o.cbEvoCalLoc) imagen(kImagenes[0]);
  if (o.cbEvoCalBat) imagen(kImagenes[1]);
  if (o.cbTPRef) {
    // With no heating part before it, this table goes on the first page, right under the area
    // line. The constant temperature tables below call nueva() without this test.
    if (o.cbTPCal || o.cbEvoCalLoc || o.cbEvoCalBat) paginas.nueva();
    tablaPunta(d, e.puntas, e.conMomento, CasoPunta::refrigeracionTV, "Carga Punta de Refrigeración, a Temperatura Variable (kW)", etiquetas,
               etiquetasDesglose);
    paginas.escrito();
  }
  if (o.cbEvoRefLoc) imagen(kImagenes[2]);
  if (o.cbEvoRefBat) imagen(kImagenes[3]);
  if (o.cbTPCalC) {
    paginas.nueva();
    tablaPunta(d, e.puntas, e.conMomento, CasoPunta::calefaccionTC, "Carga Punta de Calefacción a Temperatura Constante (kW)", etiquetas,
               etiquetasDesglose);
    paginas.escrito();
  }
  if (o.cbEvoCalLocC) imagen(kImagenes[4]);
  if (o.cbEvoCalBatC) imagen(kImagenes[5]);
  if (o.cbTPRefC) {
    paginas.nueva();
    tablaPunta(d, e.puntas, e.conMomento, CasoPunta::refrigeracionTC, "Carga Punta de Refrigeración, a Temperatura Constante (kW)", etiquetas,
               etiquetasDesglose);
    paginas.escrito();
  }
  if (o.cbEvoRefLocC) imagen(kImagenes[6]);
  if (o.cbEvoRefBatC) imagen(kImagenes[7]);

  // Comes after the last picture, since each one still draws through the form.
  formas.terminarPuntas();
}

}  // namespace

// The peaks are copied from the space before the form is prepared, unlike the group version, which
// has to prepare it first.
void escribirPDFCargasPunta(DocumentoPDF& d, ResEspacio& e, SuperficieResultados& formas) {
  FuentePunta f;
  f.area = e.area;
  for (int c = 0; c < 2; ++c)
    for (int k = 0; k < 4; ++k) f.puntas[c][k] = e.puntas[c][k];
  f.mes = [&e](CriterioPunta c, CasoPunta k) { return e.mesPunta[static_cast<int>(c)][static_cast<int>(k)]; };
  formas.empezarPuntas(e);
  cargasPunta(d, f, formas);
}

void escribirPDFCargasPunta(DocumentoPDF& d, UnionResEspacio& g, SuperficieResultados& formas) {
  // The form works on the group, whose displays make the summed members'
  // tables of "Suma de los máximos": its peaks are read afterwards.
  formas.empezarPuntas(g);
  FuentePunta f;
  f.area = g.area;
  g.puntasEspacio(f.puntas);
  // The month is read when cargasPunta asks for it, so it too comes after the group has been
  // prepared.
  f.mes = [&g](CriterioPunta c, CasoPunta k) { return g.punta(c, k).indiceMes; };
  f.conMomento = false;
  cargasPunta(d, f, formas);
}

// Writes three pages, summer, winter and temperatures, starting on the page that is open and
// leaving a fresh one open for what follows.
void escribirResultadosVentana(DocumentoPDF& d, ResVentana& v, SuperficieResultados& formas) {
  // The form must show this window before its charts are saved, or the files would hold whatever
  // it showed before.
  formas.mostrar(v);
  using G = SuperficieResultados::Grafico;
  // All three files are written here, ahead of the first escribirImagen. Their names are fixed, so
  // the next window reuses them, and each window's pictures must be placed before another window
  // is handled.
  for (const auto& [grafico, fichero] : {std::pair{G::ventanaVerano, "VHC1V.jpg"}, std::pair{G::ventanaInvierno, "VHC1I.jpg"},
                                         std::pair{G::ventanaTemperaturas, "VHT1.jpg"}})
    formas.guardarGrafico(grafico, rutaImagenNueva(fichero));
  const auto ruta = [](const char* f) { return Directorios::dameInstancia()->dameRutaTemporal(f); };
  // Shared by the two demand pages. The three numbers are the red, green and blue of the sample,
  // from 0 to 1, and have to agree with the curves in the saved charts.
  const auto leyendas = [&] {
    d.escribirLeyenda("Radiación antes de obstáculos remotos", 1, 0, 0);
    d.escribirLeyenda("Radiación tras obstáculos remotos", 0, 0, 1);
    d.escribirLeyenda("Radiación tras obstáculos de fachada", 0.02f, 0.9f, 0.02f);
    d.escribirLeyenda("Radiación tras vidrio", 0, 1, 1);
    d.escribirLeyenda("Ganancia vidrio", 1, 1, 0);
    d.escribirLeyenda("Ganancia marco", 0, 0, 0);
    // The fill colour holds for later texts too, so black is restored explicitly, whatever the
    // last legend used.
    d.ponColorRelleno(0, 0, 0);
  };
  d.escribirTitulo(v.dameNombre(), 1);
  d.escribirTitulo("Demanda Horaria Verano", 2);
  d.escribirImagen(ruta("VHC1V.jpg"), 0.7f);
  d.escribirPieFigura(" Demanda de Refrigeración (W/m²) Caso 1");
  leyendas();
  d.finPagina();
  d.nuevaPagina();
  d.escribirTitulo("Demanda Horaria Invierno", 2);
  d.escribirImagen(ruta("VHC1I.jpg"), 0.7f);
  d.escribirPieFigura(" Demanda de Calefacción (W/m²) Caso 1");
  leyendas();
  d.finPagina();
  d.nuevaPagina();
  d.escribirTitulo("Temperaturas", 2);
  d.escribirImagen(ruta("VHT1.jpg"), 0.7f);
  d.escribirPieFigura(" (ºC) Caso 1");
  d.finPagina();
  d.nuevaPagina();
}

} // namespace informe
