// The peak-load sections of a space in the report: peak tables, pictures of
// the peak days and their hourly tables.
#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <string>
#include <vector>

#include <QTableWidget>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>

#include "core/Directorios.h"
#include "model/project/Defectos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "report/DocumentoPDF.h"
#include "report/SeccionesResultados.h"
#include "results/ResEspacio.h"
#include "results/groups/UnionResEspacio.h"
#include "results/forms/Controles.h"
#include "results/forms/Graficos.h"
#include "results/forms/TforResEspacio.h"
#include "results/forms/TforResVentana.h"
#include "results/ResVentana.h"

#include <filesystem>

namespace informe {

namespace {

using QtCharts::QLineSeries;

// Series of each value column of the hourly table.
constexpr int kColumnasHorarias[19] = {1, 3, 4, 2, 5, 7, 10, 11, 12, 8, 26, 28, 24, 0, 16, 14, 30, 15, 31};

std::string kWHorario(double w) {
  const double v = w * 0.001;
  return plataforma::formatoDecimales(v, v < 99.99 ? 2 : 1);
}

std::string kW(double w) { return plataforma::formatoDecimales(w * 0.001, 1); }

const char* const kMeses[12] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
// The design days of a month, from its first.
const char* const kDias[7] = {"martes", "miércoles", "jueves", "viernes", "sabado", "domingo", "lunes"};

std::string momento(const PuntaEspacio& p) {
  const int mes = static_cast<int>(p.mes);
  const std::string m = mes >= 1 && mes <= 12 ? kMeses[mes - 1] : "";
  const std::string d = p.dia >= 0 && p.dia < 7 ? kDias[p.dia] : "";
  return m + ", " + d + " a las " + plataforma::formatoCorto(p.hora) + " horas";
}

void mostrarSerie(QLineSeries* s, bool si) {
  s->setVisible(si);
  if (QtCharts::QChart* c = s->chart())
    for (QtCharts::QLegendMarker* m : c->legend()->markers(s)) m->setVisible(si);
}

// The section's pages: a page just begun holds nothing yet, so a part that
// begins a page of its own does not leave an empty one.
class Paginas {
 public:
  explicit Paginas(DocumentoPDF& d) : d_(d) {}
  void nueva() {
    if (!vacia_) {
      d_.finPagina();
      d_.nuevaPagina();
    }
    vacia_ = false;
  }
  void escrito() { vacia_ = false; }
  void empezada() { vacia_ = true; }

 private:
  DocumentoPDF& d_;
  bool vacia_ = false;
};

void lineaTexto(DocumentoPDF& d, const std::string& texto) { d.escribirLinea(texto, "", 3, 12); }

// Rows of a table, each checked against the page's end: a row that starts
// a new page repeats the column header first.
void filas(DocumentoPDF& d, const std::vector<std::vector<std::string>>& filas, const std::vector<std::string>& cabecera,
           const std::vector<float>& anchos) {
  for (const auto& f : filas) {
    d.escribirFilaTabla(f, anchos);
    if (&f != &filas.back() && d.saltoPagina()) d.escribirCabeceraTabla(cabecera, anchos);
  }
}

// The peak and breakdown tables of a case, from the peaks of both
// criteria; a space's tables name the moment of each peak under their
// heading, a group's (whose peaks may be sums of several moments) do not.
void tablaPunta(DocumentoPDF& d, const PuntaEspacio (&puntas)[2][4], bool conMomento, CasoPunta caso,
                const std::string& titulo, const QTableWidget* etiquetas, const QTableWidget* etiquetasDesglose) {
  const bool calefaccion = caso == CasoPunta::calefaccionTV || caso == CasoPunta::calefaccionTC;
  const int k = static_cast<int>(caso);
  const PuntaEspacio& local = puntas[0][k];
  const PuntaEspacio& bateria = puntas[1][k];
  const std::string panelBateria = calefaccion ? "Para Punta Sensible en la Batería" : "Para Punta Total en la Batería";
  const std::vector<float> anchosA = {0.202f, 0.399f, 0.399f};
  const int columnas = calefaccion ? 2 : 3;
  std::vector<std::string> cabeceraC = {" "};
  std::vector<float> anchosC = {0.202f};
  for (int p = 0; p < 2; ++p)
    for (int c = 0; c < columnas; ++c) {
      cabeceraC.push_back(c == 0 ? "Sensible" : c == 1 ? "Latente" : "Total");
      anchosC.push_back(calefaccion ? 0.1995f : 0.133f);
    }
  const auto etiqueta = [](const QTableWidget* g, int fila, const char* porDefecto) {
    const QTableWidgetItem* i = g ? g->item(fila, 0) : nullptr;
    return i ? i->text().toStdString() : std::string(porDefecto);
  };
  const auto fila = [&](const std::string& nombre, DesglosePunta::Fila f) {
    std::vector<std::string> textos = {nombre};
    for (const PuntaEspacio* p : {&local, &bateria})
      for (int c = 0; c < columnas; ++c) textos.push_back(kW(p->desglose.valores[f][static_cast<std::size_t>(c)]));
    return textos;
  };

  d.escribirTitulo(titulo, 2);
  lineaTexto(d, " ");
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
  const DesglosePunta::Fila filasPunta[3] = {DesglosePunta::local, DesglosePunta::ventilacion, DesglosePunta::bateria};
  std::vector<std::vector<std::string>> datos;
  for (int f = 0; f < 3; ++f) datos.push_back(fila(etiqueta(etiquetas, f + 1, nombres[f]), filasPunta[f]));
  filas(d, datos, cabeceraC, anchosC);
  lineaTexto(d, " ");
  lineaTexto(d, "Desglose:");
  std::vector<std::string> cabeceraDesglose = cabeceraC;
  d.escribirCabeceraTablaDoble({"kW", "Para Punta Sensible en el Local", panelBateria}, anchosA);
  d.escribirCabeceraTablaDoble(cabeceraDesglose, anchosC);
  const char* partes[7] = {"Cond. Muros", "Cond. Cubiertas", "Cond. Suelos", "Cond. Ventanas",
                           "Rad. Ventanas", "Cargas Internas", "Ventilación"};
  datos.clear();
  for (int f = 0; f < 7; ++f)
    datos.push_back(fila(etiqueta(etiquetasDesglose, f + 1, partes[f]), static_cast<DesglosePunta::Fila>(DesglosePunta::muros + f)));
  filas(d, datos, cabeceraDesglose, anchosC);
  d.ponAlturaLinea(0.6f * DocumentoPDF::kU);
}

struct Imagen {
  bool Defectos::*opcion;
  const char* fichero;
  const char* titulo;
  CasoPunta caso;
  CriterioPunta criterio;
  const char* tituloTabla;
};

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

std::string rutaImagenNueva(const std::string& fichero) {
  const std::string ruta =
      plataforma::rutaParaEscribir(Directorios::dameInstancia()->dameRutaTemporal(fichero)).string();
  std::error_code ec;
  std::filesystem::remove(ruta, ec);
  return ruta;
}

} // namespace

void escribirPDFTablaHoraria(DocumentoPDF& d, const std::vector<QLineSeries*>& series, const std::string& titulo) {
  d.finPagina();
  d.girarPagina(true);
  d.nuevaPagina();
  lineaTexto(d, titulo);
  d.ponAlturaLinea(0.52f * DocumentoPDF::kU);
  d.escribirCabeceraTablaDoble({"kW", "Cargas sensibles en el Local", "Cargas latentes en el Local", "Total Local",
                                "Ventilación", "Total"},
                               {0.05f, 0.5f, 0.15f, 0.1f, 0.1f, 0.1f});
  d.escribirCabeceraTablaAgrupada({"  ", "Conducción Cerramientos", "Radiac.", "Fuentes internas", "Infiltrac.",
                                   "Fuentes internas", "Infiltrac.", "Sensible", "Latente", "Sensible", "Latente",
                                   "Sensible", "Latente"},
                                  {0.05f, 0.25f, 0.05f, 0.15f, 0.05f, 0.1f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f},
                                  {false, true, true, true, false, true, false, false, false, false, false, false, false});
  const std::vector<float> anchos(20, 0.05f);
  std::vector<bool> enmarcadas(20, false);
  for (int i = 0; i < 10; ++i) enmarcadas[static_cast<std::size_t>(i)] = true;
  enmarcadas[11] = enmarcadas[12] = true;
  d.escribirCabeceraTablaAgrupada({"Hora", "Ext.", "Cub.", "Suelos", "Int.", "Vent.", "Vent.", "Ocupac.", "Ilumina.",
                                   "Equipos", " ", "Ocupac.", "Equipos", " ", " ", " ", " ", " ", " ", " "},
                                  anchos, enmarcadas);
  for (int h = 0; h < 24; ++h) {
    std::vector<std::string> fila = {std::to_string(h)};
    for (int s : kColumnasHorarias) {
      const QLineSeries* serie = s < static_cast<int>(series.size()) ? series[static_cast<std::size_t>(s)] : nullptr;
      fila.push_back(kWHorario(serie && h < serie->count() ? serie->at(h).y() : 0.0));
    }
    d.escribirFilaTabla(fila, anchos);
  }
  d.ponAlturaLinea(0.6f * DocumentoPDF::kU);
  // The landscape page is ended before the document turns back, so that
  // what follows starts on a portrait page.
  d.finPagina();
  d.girarPagina(false);
  d.nuevaPagina();
}

namespace {

// What a peak section prints of a space or a group: its area, its peaks
// and the month of each; the form shows it already.
struct FuentePunta {
  float area = 0.0f;
  PuntaEspacio puntas[2][4];
  std::function<int(CriterioPunta, CasoPunta)> mes;
  bool conMomento = true;
};

void cargasPunta(DocumentoPDF& d, const FuentePunta& e, TforResEspacio& forma) {
  const Defectos& o = *Defectos::dameInstancia();
  using H = TforResEspacio::Horario;
  H* horarios[4] = {&forma.cal, &forma.ref, &forma.calC, &forma.refC};

  // The form as the user left it, to be set back.
  std::array<int, 4> meses{};
  std::array<std::array<bool, 14>, 4> marcas{};
  for (int k = 0; k < 4; ++k) {
    H& h = *horarios[k];
    meses[static_cast<std::size_t>(k)] = h.rgMes->itemIndex();
    for (int i = 0; i < 14; ++i) {
      marcas[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] = h.cbSeries->marcado(i);
      h.cbSeries->marcar(i, false);
    }
    h.rgSitio->ponItemIndex(0);
    h.rgTipo->ponItemIndex(0);
  }

  Paginas paginas(d);
  lineaTexto(d, "Superficie: " + plataforma::formatoDecimales(e.area, 1) + " m²");
  bool primeraImagen = true;
  const auto imagen = [&](const Imagen& im) {
    const bool calefaccion = im.caso == CasoPunta::calefaccionTV || im.caso == CasoPunta::calefaccionTC;
    const bool constante = im.caso == CasoPunta::calefaccionTC || im.caso == CasoPunta::refrigeracionTC;
    H& h = forma.horario(calefaccion, constante);
    const int c = static_cast<int>(im.criterio);
    const auto mesDe = [&](CriterioPunta criterio, CasoPunta caso) {
      return std::max(0, e.mes(criterio, caso));
    };
    if (constante && im.criterio == CriterioPunta::bateria) {
      for (bool cal : {true, false}) forma.horario(cal, true).rgCriterio->ponItemIndex(1);
      forma.calC.rgMes->ponItemIndex(mesDe(CriterioPunta::bateria, CasoPunta::calefaccionTC));
      forma.refC.rgMes->ponItemIndex(mesDe(CriterioPunta::bateria, CasoPunta::refrigeracionTC));
    } else {
      h.rgCriterio->ponItemIndex(c);
      h.rgMes->ponItemIndex(mesDe(im.criterio, im.caso));
    }
    const H& r = forma.horario(false, constante);
    const H& k = forma.horario(true, constante);
    if (forma.mostrarCargas) forma.mostrarCargas(constante, r.rgMes->itemIndex(), k.rgMes->itemIndex());
    if (primeraImagen) {
      for (H* x : horarios)
        for (QLineSeries* s : x->series) mostrarSerie(s, false);
      primeraImagen = false;
    }
    std::vector<QLineSeries*> vistas = {h.series[0], h.series[15]};
    if (!calefaccion) vistas.push_back(h.series[2 * 16 + 15]);
    for (QLineSeries* s : vistas) mostrarSerie(s, true);
    h.series[0]->setName("Local Sensible");
    const std::string fichero = std::string(im.fichero) + ".jpg";
    graficos::imagen(h.grafico).save(QString::fromStdString(rutaImagenNueva(fichero)), "JPEG");
    h.series[0]->setName("Total");
    for (QLineSeries* s : vistas) mostrarSerie(s, false);
    paginas.nueva();
    d.escribirTitulo(im.titulo, 2);
    d.escribirImagen(Directorios::dameInstancia()->dameRutaTemporal(fichero), 0.7f);
    d.escribirPieFigura(calefaccion ? " Carga de Calefacción (W)" : " Carga de Refrigeración (W)");
    escribirPDFTablaHoraria(d, h.series, im.tituloTabla);
    paginas.empezada();
  };

  const QTableWidget* etiquetas = forma.sgRefMax[0];
  const QTableWidget* etiquetasDesglose = forma.sgDRefMax[0];
  if (o.cbTPCal) {
    tablaPunta(d, e.puntas, e.conMomento, CasoPunta::calefaccionTV, "Carga Punta de Calefacción a Temperatura Variable (kW)", etiquetas,
               etiquetasDesglose);
    paginas.escrito();
  }
  if (o.cbEvoCalLoc) imagen(kImagenes[0]);
  if (o.cbEvoCalBat) imagen(kImagenes[1]);
  if (o.cbTPRef) {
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

  // The form back as it was, its criteria on the room's load.
  for (int k = 0; k < 4; ++k) {
    H& h = *horarios[k];
    h.rgCriterio->ponItemIndex(0);
    h.rgMes->ponItemIndex(meses[static_cast<std::size_t>(k)]);
    for (int i = 0; i < 14; ++i) h.cbSeries->marcar(i, marcas[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)]);
    forma.seleccionSeries(h);
  }
}

}  // namespace

void escribirPDFCargasPunta(DocumentoPDF& d, ResEspacio& e, TforResEspacio& forma) {
  FuentePunta f;
  f.area = e.area;
  for (int c = 0; c < 2; ++c)
    for (int k = 0; k < 4; ++k) f.puntas[c][k] = e.puntas[c][k];
  f.mes = [&e](CriterioPunta c, CasoPunta k) { return e.mesPunta[static_cast<int>(c)][static_cast<int>(k)]; };
  ResEspacio* espacio = forma.resEspacio;
  UnionResEspacio* grupo = forma.grupo;
  const bool eraUnion = forma.esUnion;
  forma.resEspacio = &e;
  forma.grupo = nullptr;
  forma.esUnion = false;
  cargasPunta(d, f, forma);
  forma.resEspacio = espacio;
  forma.grupo = grupo;
  forma.esUnion = eraUnion;
}

void escribirPDFCargasPunta(DocumentoPDF& d, UnionResEspacio& g, TforResEspacio& forma) {
  // The form shows the group (for "Suma de los máximos" also its months);
  // the summed members' tables of that kind are made by the displays, so
  // both runs are shown once first.
  g.mostrarEnFormulario();
  forma.resEspacio = nullptr;
  forma.grupo = &g;
  forma.esUnion = true;
  g.mostrarCargasTV(std::max(0, forma.ref.rgMes->itemIndex()), std::max(0, forma.cal.rgMes->itemIndex()));
  g.mostrarCargasTC(std::max(0, forma.refC.rgMes->itemIndex()), std::max(0, forma.calC.rgMes->itemIndex()));
  FuentePunta f;
  f.area = g.area;
  g.puntasEspacio(f.puntas);
  f.mes = [&g](CriterioPunta c, CasoPunta k) { return g.punta(c, k).indiceMes; };
  f.conMomento = false;
  // Afterwards the form shows the group, as after its demand section.
  cargasPunta(d, f, forma);
}

void escribirResultadosVentana(DocumentoPDF& d, ResVentana& v, TforResVentana& forma) {
  forma.mostrar(v);
  struct Imagen {
    QtCharts::QChartView* grafico;
    const char* fichero;
  };
  for (const Imagen& i : {Imagen{forma.HorarioC1Ver, "VHC1V.jpg"}, Imagen{forma.HorarioC1Inv, "VHC1I.jpg"},
                          Imagen{forma.ChartTemp1, "VHT1.jpg"}})
    graficos::imagen(i.grafico).save(QString::fromStdString(rutaImagenNueva(i.fichero)), "JPEG");
  const auto ruta = [](const char* f) { return Directorios::dameInstancia()->dameRutaTemporal(f); };
  const auto leyendas = [&] {
    d.escribirLeyenda("Radiación antes de obstáculos remotos", 1, 0, 0);
    d.escribirLeyenda("Radiación tras obstáculos remotos", 0, 0, 1);
    d.escribirLeyenda("Radiación tras obstáculos de fachada", 0.02f, 0.9f, 0.02f);
    d.escribirLeyenda("Radiación tras vidrio", 0, 1, 1);
    d.escribirLeyenda("Ganancia vidrio", 1, 1, 0);
    d.escribirLeyenda("Ganancia marco", 0, 0, 0);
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
