#include "results/forms/SuperficieFormularios.h"

#include <algorithm>

#include <QImage>
#include <QTableWidget>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>

#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/ResVentana.h"
#include "results/forms/Controles.h"
#include "results/forms/Graficos.h"
#include "results/forms/TforResEdificio.h"
#include "results/forms/TforResEspacio.h"
#include "results/forms/TforResVentana.h"
#include "results/forms/TforVentanaVisualizarFotos.h"
#include "results/forms/VentanasResultados.h"
#include "results/groups/UnionResEspacio.h"

using QtCharts::QLineSeries;
using Horario = TforResEspacio::Horario;

namespace {

void mostrarSerie(QLineSeries* s, bool si) {
  s->setVisible(si);
  if (QtCharts::QChart* c = s->chart())
    for (QtCharts::QLegendMarker* m : c->legend()->markers(s)) m->setVisible(si);
}

bool esCalefaccion(CasoPunta caso) { return caso == CasoPunta::calefaccionTV || caso == CasoPunta::calefaccionTC; }
bool esConstante(CasoPunta caso) { return caso == CasoPunta::calefaccionTC || caso == CasoPunta::refrigeracionTC; }

}  // namespace

void SuperficieFormularios::mostrar(ResEdificio& edificio) { formularios_.forResEdificio->mostrar(edificio); }
void SuperficieFormularios::mostrar(ResEspacio& espacio) { formularios_.forResEspacio->mostrar(espacio); }
void SuperficieFormularios::mostrar(UnionResEspacio& grupo) { formularios_.forResEspacio->mostrar(grupo); }
void SuperficieFormularios::mostrar(ResVentana& ventana) { formularios_.forResVentana->mostrar(ventana); }

bool SuperficieFormularios::guardarGrafico(Grafico grafico, const std::string& ruta) {
  QImage imagen;
  switch (grafico) {
    case Grafico::calefaccionEdificio: imagen = graficos::imagenInforme(formularios_.forResEdificio->chartGraficoCal); break;
    case Grafico::refrigeracionEdificio: imagen = graficos::imagenInforme(formularios_.forResEdificio->chartGrafico); break;
    case Grafico::calefaccionMensual: imagen = formularios_.forResEspacio->imagenMensual(true); break;
    case Grafico::refrigeracionMensual: imagen = formularios_.forResEspacio->imagenMensual(false); break;
    case Grafico::ventanaVerano: imagen = graficos::imagenInforme(formularios_.forResVentana->HorarioC1Ver); break;
    case Grafico::ventanaInvierno: imagen = graficos::imagenInforme(formularios_.forResVentana->HorarioC1Inv); break;
    case Grafico::ventanaTemperaturas: imagen = graficos::imagenInforme(formularios_.forResVentana->ChartTemp1); break;
  }
  return imagen.save(QString::fromStdString(ruta), "JPEG");
}

SuperficieResultados::Celdas SuperficieFormularios::celdas(Rejilla rejilla) const {
  const TforResEspacio& f = *formularios_.forResEspacio;
  const QTableWidget* g = nullptr;
  switch (rejilla) {
    case Rejilla::conceptos: g = f.sgConceptos; break;
    case Rejilla::componentes: g = f.sgComponentes; break;
    case Rejilla::punta: g = f.sgRefMax[0]; break;
    case Rejilla::desglosePunta: g = f.sgDRefMax[0]; break;
  }
  Celdas c;
  if (!g) return c;
  c.columnas = g->columnCount();
  for (int r = 0; r < g->rowCount(); ++r) {
    auto& fila = c.filas.emplace_back();
    for (int k = 0; k < g->columnCount(); ++k) {
      const QTableWidgetItem* item = g->item(r, k);
      fila.push_back(item ? std::optional<std::string>(item->text().toStdString()) : std::nullopt);
    }
  }
  return c;
}

void SuperficieFormularios::prepararPuntas() {
  TforResEspacio& f = *formularios_.forResEspacio;
  Horario* horarios[4] = {&f.cal, &f.ref, &f.calC, &f.refC};
  for (std::size_t k = 0; k < 4; ++k) {
    Horario& h = *horarios[k];
    meses_[k] = h.rgMes->itemIndex();
    for (int i = 0; i < 14; ++i) {
      marcas_[k][static_cast<std::size_t>(i)] = h.cbSeries->marcado(i);
      h.cbSeries->marcar(i, false);
    }
    h.rgSitio->ponItemIndex(0);
    h.rgTipo->ponItemIndex(0);
  }
  primeraImagen_ = true;
}

void SuperficieFormularios::empezarPuntas(ResEspacio& espacio) {
  TforResEspacio& f = *formularios_.forResEspacio;
  espacioAntes_ = f.resEspacio;
  grupoAntes_ = f.grupo;
  eraUnion_ = f.esUnion;
  devolverEspacio_ = true;
  f.resEspacio = &espacio;
  f.grupo = nullptr;
  f.esUnion = false;
  prepararPuntas();
}

void SuperficieFormularios::empezarPuntas(UnionResEspacio& grupo) {
  // The form shows the group (for "Suma de los máximos" also its months);
  // the summed members' tables of that kind are made by the displays, so
  // both runs are shown once first.  Afterwards the form shows the group.
  TforResEspacio& f = *formularios_.forResEspacio;
  grupo.mostrarEnFormulario();
  f.resEspacio = nullptr;
  f.grupo = &grupo;
  f.esUnion = true;
  grupo.mostrarCargasTV(std::max(0, f.ref.rgMes->itemIndex()), std::max(0, f.cal.rgMes->itemIndex()));
  grupo.mostrarCargasTC(std::max(0, f.refC.rgMes->itemIndex()), std::max(0, f.calC.rgMes->itemIndex()));
  devolverEspacio_ = false;
  prepararPuntas();
}

bool SuperficieFormularios::dibujarPunta(CasoPunta caso, CriterioPunta criterio, const int (&meses)[2][4],
                                         const std::string& ruta) {
  TforResEspacio& f = *formularios_.forResEspacio;
  const bool calefaccion = esCalefaccion(caso);
  const bool constante = esConstante(caso);
  Horario& h = f.horario(calefaccion, constante);
  const int bateria = static_cast<int>(CriterioPunta::bateria);
  if (constante && criterio == CriterioPunta::bateria) {
    for (bool cal : {true, false}) f.horario(cal, true).rgCriterio->ponItemIndex(1);
    f.calC.rgMes->ponItemIndex(meses[bateria][static_cast<int>(CasoPunta::calefaccionTC)]);
    f.refC.rgMes->ponItemIndex(meses[bateria][static_cast<int>(CasoPunta::refrigeracionTC)]);
  } else {
    h.rgCriterio->ponItemIndex(static_cast<int>(criterio));
    h.rgMes->ponItemIndex(meses[static_cast<int>(criterio)][static_cast<int>(caso)]);
  }
  const Horario& r = f.horario(false, constante);
  const Horario& k = f.horario(true, constante);
  if (f.mostrarCargas) f.mostrarCargas(constante, r.rgMes->itemIndex(), k.rgMes->itemIndex());
  if (primeraImagen_) {
    for (Horario* x : {&f.cal, &f.ref, &f.calC, &f.refC})
      for (QLineSeries* s : x->series) mostrarSerie(s, false);
    primeraImagen_ = false;
  }
  std::vector<QLineSeries*> vistas = {h.series[0], h.series[15]};
  if (!calefaccion) vistas.push_back(h.series[2 * 16 + 15]);
  for (QLineSeries* s : vistas) mostrarSerie(s, true);
  h.series[0]->setName("Local Sensible");
  const bool escrito = graficos::imagenInforme(h.grafico).save(QString::fromStdString(ruta), "JPEG");
  h.series[0]->setName("Total");
  for (QLineSeries* s : vistas) mostrarSerie(s, false);
  return escrito;
}

std::vector<std::vector<double>> SuperficieFormularios::seriesHorarias(CasoPunta caso) const {
  const Horario& h = formularios_.forResEspacio->horario(esCalefaccion(caso), esConstante(caso));
  std::vector<std::vector<double>> series;
  for (const QLineSeries* s : h.series) {
    auto& valores = series.emplace_back();
    for (int i = 0; i < s->count(); ++i) valores.push_back(s->at(i).y());
  }
  return series;
}

void SuperficieFormularios::terminarPuntas() {
  // The form back as it was, its criteria on the room's load.
  TforResEspacio& f = *formularios_.forResEspacio;
  Horario* horarios[4] = {&f.cal, &f.ref, &f.calC, &f.refC};
  for (std::size_t k = 0; k < 4; ++k) {
    Horario& h = *horarios[k];
    h.rgCriterio->ponItemIndex(0);
    h.rgMes->ponItemIndex(meses_[k]);
    for (int i = 0; i < 14; ++i) h.cbSeries->marcar(i, marcas_[k][static_cast<std::size_t>(i)]);
    f.seleccionSeries(h);
  }
  if (!devolverEspacio_) return;
  f.resEspacio = espacioAntes_;
  f.grupo = grupoAntes_;
  f.esUnion = eraUnion_;
  devolverEspacio_ = false;
}

std::vector<std::string> SuperficieFormularios::titulosImagenes() const {
  std::vector<std::string> titulos;
  for (const auto& [titulo, imagen] : formularios_.forVentanaVisualizarFotos->imagenes())
    titulos.push_back(titulo.toStdString());
  return titulos;
}

bool SuperficieFormularios::guardarImagen(std::size_t indice, const std::string& ruta) {
  const auto imagenes = formularios_.forVentanaVisualizarFotos->imagenes();
  return indice < imagenes.size() && imagenes[indice].second.save(QString::fromStdString(ruta), "JPEG");
}
