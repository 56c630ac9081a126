#include "hvac/certificacion/vista/VistaResultadosVM.h"

#include <QApplication>
#include <QLabel>
#include <QTableWidget>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "core/Directorios.h"
#include "hvac/certificacion/DatosModelo.h"
#include "hvac/certificacion/vista/TforResultadosVM.h"
#include "hvac/library/TextosHVAC.h"
#include "hvac/library/bdTipoEnergia.h"
#include "model/building/Edificio.h"
#include "platform/Ficheros.h"
#include "platform/qt/Modal.h"

using certificacion::ConsumosCertificacion;

namespace {

// " 15.0  ": every value cell of the tables.
QString celda(float valor) { return QString::fromStdString(" " + hvac::decimales(valor, 1) + "  "); }

void ponerTexto(QTableWidget* t, int fila, int columna, const QString& texto, Qt::Alignment a) {
  auto* item = new QTableWidgetItem(texto);
  item->setTextAlignment(a | Qt::AlignVCenter);
  t->setItem(fila, columna, item);
}

void cabecera(QTableWidget* t, const std::string& titulo) {
  ponerTexto(t, 0, 0, QString::fromStdString(titulo), Qt::AlignHCenter);
  ponerTexto(t, 0, 1, "Edificio Objeto", Qt::AlignHCenter);
  ponerTexto(t, 0, 2, "Edificio Referencia", Qt::AlignHCenter);
  const int anchos[] = {250, 135, 135};
  int total = 0;
  for (int c = 0; c < 3; ++c) {
    t->setColumnHidden(c, false);
    t->setColumnWidth(c, anchos[c]);
    total += anchos[c];
  }
  t->resize(total + 4, t->height());
}

void fila(QTableWidget* t, int f, const char* nombre, std::optional<float> objeto, std::optional<float> referencia) {
  ponerTexto(t, f, 0, nombre, Qt::AlignLeft);
  ponerTexto(t, f, 1, objeto ? celda(*objeto) : QString("--"), Qt::AlignRight);
  ponerTexto(t, f, 2, referencia ? celda(*referencia) : QString("--"), Qt::AlignRight);
}

// A factor of the standard "Electricidad": missing, no value.
std::optional<float> factorElectricidad(const std::string& clave) {
  bdTipoEnergia* tipos = bdTipoEnergia::dameInstancia(bdLibreria::kEstandar);
  ObjetoBase* e = tipos ? tipos->dameItem("Electricidad") : nullptr;
  if (!e) return std::nullopt;
  std::string texto;
  e->dameAtributoTexto(clave, texto);
  if (texto.empty()) return std::nullopt;
  return std::strtof(hvac::cambiarComaPorPunto(texto).c_str(), nullptr);
}

}  // namespace

VistaResultadosVM::VistaResultadosVM(QWidget* propietario)
    : formulario(std::make_unique<TforResultadosVM>(propietario, this)) {}

VistaResultadosVM::~VistaResultadosVM() = default;

void VistaResultadosVM::ponResultados(const certificacion::DemandasEdificio& demandas) {
  calificacion.demandas = demandas;
}

bool VistaResultadosVM::resultadosResidencial(const std::string& proyecto) {
  calificacion.datos = certificacion::leerDatosEdificio();
  return calificacion.resultadosResidencial(Directorios::dameInstancia()->dameRutaResultados(), proyecto);
}

bool VistaResultadosVM::resultadosTerciario(const std::string& proyecto) {
  calificacion.datos = certificacion::leerDatosEdificio();
  return calificacion.resultadosTerciario(Directorios::dameInstancia()->dameRutaResultados(), proyecto);
}

int VistaResultadosVM::mostrar() {
  rellenar();
  QApplication::processEvents();
  const int r = formularios::mostrarModal(*formulario);
  formulario->raise();
  return r;
}

void VistaResultadosVM::rellenar() {
  dibujarGrafico();
  rellenarTablas();
  QStringList lineas;
  for (const std::string& a : calificacion.avisos) lineas << QString::fromStdString(a);
  formulario->Avisos->setText(lineas.join('\n'));
  formulario->Avisos->setVisible(!lineas.isEmpty());
}

void VistaResultadosVM::rellenarConsumos(QTableWidget* t, const std::string& titulo, const ConsumosCertificacion& c,
                                         bool hayIluminacion, float lo, float lr) {
  const bool terciario = calificacion.terciario();
  cabecera(t, titulo);
  fila(t, 1, "Calefacción", c.calefaccion, c.calefaccionReferencia);
  fila(t, 2, "Refrigeración", c.refrigeracion, c.refrigeracionReferencia);
  fila(t, 3, "ACS", c.acs, c.acsReferencia);
  float to = c.calefaccion + c.refrigeracion + c.acs;
  float tr = c.calefaccionReferencia + c.refrigeracionReferencia + c.acsReferencia;
  if (terciario) {
    if (hayIluminacion) {
      fila(t, 4, "Iluminación", lo, lr);
      to += lo;
      tr += lr;
    } else {
      fila(t, 4, "Iluminación", std::nullopt, std::nullopt);
    }
  }
  fila(t, terciario ? 5 : 4, "Total", to, tr);
}

void VistaResultadosVM::rellenarTablas() {
  TforResultadosVM& f = *formulario;
  const auto& c = calificacion;
  const bool terciario = c.terciario();
  const int filas = terciario ? 6 : 5;
  const int alto = terciario ? 130 : 110;
  for (QTableWidget* t : {f.sgEspaciosEF, f.sgEspaciosEP, f.sgEspaciosEmi}) {
    t->clearContents();
    t->setRowCount(filas);
    t->resize(t->width(), alto);
  }
  f.NotaInformativa->setVisible(terciario);

  // Lighting of tertiary buildings: its energy from the building, primary
  // energy and emissions by the standard electricity's factors.
  float lo = 0, lr = 0;
  std::optional<float> fp, fe;
  if (terciario) {
    Edificio::dameInstancia("Edificio")->dameConsumoIluminacion(lo, lr);
    const bool pen = c.datos.peninsular;
    fp = factorElectricidad(pen ? "conversionEnergiaPrimariaPen" : "conversionEnergiaPrimariaIns");
    fe = factorElectricidad(pen ? "conversionEmisionesCO2Pen" : "conversionEmisionesCO2Ins");
  }
  rellenarConsumos(f.sgEspaciosEF, "Consumos Energía Final (kWh/m²)", c.energiaFinal, true, lo, lr);
  rellenarConsumos(f.sgEspaciosEP, "Consumos Energía Primaria (kWh/m²)", c.energiaPrimaria, fp.has_value(),
                   fp.value_or(0) * lo, fp.value_or(0) * lr);
  rellenarConsumos(f.sgEspaciosEmi, "Emisiones de CO2 (kgCO2/m²)", c.emisiones, fe.has_value(),
                   fe.value_or(0) * lo, fe.value_or(0) * lr);

  QTableWidget* d = f.sgEspaciosDem;
  d->clearContents();
  d->setRowCount(3);
  cabecera(d, terciario ? "* Demandas (kWh/m2)" : "Demandas (kWh/m2)");
  fila(d, 1, "Calefacción", std::fabs(c.demandas.calefaccion), std::fabs(c.demandas.calefaccionReferencia));
  fila(d, 2, "Refrigeración", c.demandas.refrigeracion, c.demandas.refrigeracionReferencia);

  // Centred on the page, the gaps shared out evenly.
  const QWidget* pagina = f.tsResultados;
  const int ancho = pagina->width() > 0 ? pagina->width() : 739;
  const int altoPagina = pagina->height() > 0 ? pagina->height() : 584;
  const int izquierda = (ancho - f.sgEspaciosEF->width()) / 2;
  const int g = (altoPagina - (d->height() + 3 * f.sgEspaciosEmi->height())) / 5;
  d->move(izquierda, g);
  int y = d->y() + d->height();
  for (QTableWidget* t : {f.sgEspaciosEF, f.sgEspaciosEP, f.sgEspaciosEmi}) {
    t->move(izquierda, y + g / 2);
    y = t->y() + t->height();
  }
  f.NotaInformativa->move(izquierda, f.NotaInformativa->y());
}

bool VistaResultadosVM::guardarGrafico(const std::string& nombre) {
  const std::string ruta = Directorios::dameInstancia()->dameRutaTemporal(nombre);
  std::error_code ec;
  if (auto anterior = plataforma::buscarFichero(ruta)) std::filesystem::remove(*anterior, ec);
  dibujarGrafico();
  return formulario->imagen().save(QString::fromStdString(plataforma::rutaParaEscribir(ruta).string()), "JPG");
}
