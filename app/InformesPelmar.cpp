#include "app/InformesPelmar.h"

#include <QImage>
#include <QStandardItemModel>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "core/Contenedor.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "library/GestorBD.h"
#include "library/Layers.h"
#include "library/bdCerramientos.h"
#include "library/bdMateriales.h"
#include "model/project/Defectos.h"
#include "model/project/Descripcion.h"
#include "model/building/Edificio.h"
#include "model/spaces/Espacio.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/envelope/ParedExterior.h"
#include "model/envelope/ParedInterior.h"
#include "model/building/Planta.h"
#include "model/openings/Ventana.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "model/schedules/bdHorarios.h"
#include "platform/Avisos.h"
#include "platform/Dialogos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "report/InformeProyecto.h"
#include "platform/Procesos.h"
#include "report/DocumentoPDF.h"
#include "report/PDF.h"
#include "report/SeccionesResultados.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/Resultados.h"
#include "platform/qt/LienzoImagen.h"
#include "results/forms/ModeloArbol.h"
#include "results/forms/SuperficieFormularios.h"
#include "results/forms/VentanasResultados.h"
#include "results/groups/Agrupaciones.h"

namespace {

using Fila = std::vector<std::string>;

constexpr float kAlturaLinea = 0.6f * 28.34f;
constexpr float kAlturaLineaHorarios = 0.43f * 28.34f;
constexpr const char* kSinCalcular = "No se puede generar un informe sin haber calculado los resultados antes";

template <class T>
std::vector<T*> hijos(ObjetoBase* padre) {
  std::vector<T*> v;
  if (!padre) return v;
  for (int i = 0; i < padre->dameNumeroHijos(); ++i)
    if (auto* h = dynamic_cast<T*>(padre->dameHijo(i))) v.push_back(h);
  return v;
}

Fila filaResumen(ObjetoBase* o) {
  Fila f;
  o->rellenarFilaResumen(f);
  return f;
}

// A cell of a "0.00" row read back as a number (0 when it is none).
float numero(const Fila& f, std::size_t i) {
  double v = 0;
  if (i >= f.size()) return 0;
  std::string t = f[i];
  for (char& c : t)
    if (c == ',') c = '.';
  return plataforma::convertirDoubleC(t, v) ? static_cast<float>(v) : 0.0f;
}

}  // namespace

InformesPelmar::InformesPelmar(ModeloInformesPelmar modelo) : m_(modelo) {}

// --- Building and library description ---------------------------------------------------

void InformesPelmar::escribirEdificioPDF(DocumentoPDF& d) {
  std::vector<Espacio*> espacios;
  for (Planta* p : hijos<Planta>(m_.edificio))
    for (Espacio* e : hijos<Espacio>(p)) espacios.push_back(e);
  std::vector<ObjetoBase*> elementos;
  for (Espacio* e : espacios)
    for (int i = 0; i < e->dameNumeroHijos(); ++i) elementos.push_back(e->dameHijo(i));
  std::vector<Ventana*> ventanas;
  for (ObjetoBase* m : elementos)
    for (Ventana* v : hijos<Ventana>(m)) ventanas.push_back(v);

  d.escribirTituloDescripcion();
  for (Espacio* e : espacios) d.escribirEspacios(filaResumen(e));
  const struct {
    std::uint8_t tipo;
    void (DocumentoPDF::*titulo)();
    void (DocumentoPDF::*fila)(const Fila&);
  } tipos[] = {
      {ParedExterior::TIPO, &DocumentoPDF::escribirTituloCerramientosExteriores,
       &DocumentoPDF::escribirCerramientosExteriores},
      {ParedContactoTerreno::TIPO, &DocumentoPDF::escribirTituloCerramientosTerreno,
       &DocumentoPDF::escribirCerramientosTerreno},
      {ParedInterior::TIPO, &DocumentoPDF::escribirTituloCerramientosInteriores,
       &DocumentoPDF::escribirCerramientosInteriores},
  };
  for (const auto& t : tipos) {
    (d.*t.titulo)();
    for (ObjetoBase* m : elementos)
      if (m->dameTipo() == t.tipo) (d.*t.fila)(filaResumen(m));
  }
  for (std::size_t i = 0; i < ventanas.size(); ++i) {
    if (i == 0) d.escribirTituloHuecos();
    d.escribirHuecos(filaResumen(ventanas[i]));
  }
  // Façade obstacles: a window whose set-back, overhang or side fins are
  // all 0 has none.
  bool titulo = false;
  for (Ventana* v : ventanas) {
    Fila f;
    v->escribirFilaInforme(f);
    bool alguno = false;
    for (std::size_t i = 1; i <= 4; ++i) alguno = alguno || numero(f, i) > 0;
    if (!alguno) continue;
    if (!titulo) d.escribirTituloObstaculos();
    titulo = true;
    d.escribirObstaculos(f);
  }
  titulo = false;
  for (Ventana* v : ventanas) {
    Fila f;
    v->escribirFilaLamas(f);
    if (f.empty()) continue;
    if (!titulo) d.escribirTituloLamas();
    titulo = true;
    d.escribirLamas(f);
  }
  bdLibreria* tiposHueco = m_.libreria ? m_.libreria->dameHuecos() : nullptr;
  d.escribirTituloAcristalamientos();
  if (tiposHueco) {
    for (int i = 0; i < tiposHueco->dameNumeroHijos(); ++i) {
      Fila f;
      tiposHueco->dameHijo(i)->rellenarFilaAcristalamiento(f);
      d.escribirAcristalamientos(f);
    }
  }
  d.escribirTituloMarcos();
  if (tiposHueco) {
    for (int i = 0; i < tiposHueco->dameNumeroHijos(); ++i) {
      ObjetoBase* h = tiposHueco->dameHijo(i);
      if (!h->esUtilizado()) continue;
      Fila f;
      h->rellenarFilaMarco(f);
      d.escribirMarcos(f);
    }
  }
}

void InformesPelmar::escribirLibreriaPDF(DocumentoPDF& d) {
  d.escribirTituloCerramientos();
  if (bdCerramientos* cerramientos = m_.libreria ? m_.libreria->dameCerramientos() : nullptr) {
    for (int i = 0; i < cerramientos->dameNumeroHijos(); ++i) {
      auto* c = dynamic_cast<Layers*>(cerramientos->dameHijo(i));
      if (!c || !c->esUtilizado()) continue;
      Fila nombres, materiales, espesores;
      c->rellenarFilasInforme(nombres, materiales, espesores);
      d.escribirCerramientos(nombres, materiales, espesores);
    }
  }
  d.escribirTituloMateriales();
  if (bdMateriales* materiales = m_.libreria ? m_.libreria->dameMateriales() : nullptr) {
    for (int i = 0; i < materiales->dameNumeroHijos(); ++i) {
      ObjetoBase* material = materiales->dameHijo(i);
      if (material->esUtilizado()) d.escribirMateriales(filaResumen(material));
    }
  }

  d.finPagina();
  d.nuevaPagina();
  if (bdCondicionOperacion* condiciones = bdCondicionOperacion::existente(bdLibreria::kPrograma);
      condiciones && condiciones->dameNumeroHijos() > 0) {
    d.escribirTitulo("Condiciones Operacionales", 1);
    for (int i = 0; i < condiciones->dameNumeroHijos(); ++i) condiciones->dameHijo(i)->escribirPDF(d.comoInforme());
  }

  d.ponAlturaLinea(kAlturaLineaHorarios);
  d.finPagina();
  d.nuevaPagina();
  if (bdHorariosAnuales* horarios = bdHorariosAnuales::existente(bdLibreria::kPrograma);
      horarios && horarios->dameNumeroHijos() > 0) {
    d.escribirTitulo("Horarios ", 1);
    // Each used schedule on a page of its own, the first under the heading
    // (however many unused ones stand before it in the list).
    bool primero = true;
    for (int i = 0; i < horarios->dameNumeroHijos(); ++i) {
      ObjetoBase* h = horarios->dameHijo(i);
      bool utilizado = false;
      h->dameAtributoLogico("Utilizado", utilizado);
      if (!utilizado) continue;
      if (!primero) {
        d.finPagina();
        d.nuevaPagina();
      }
      primero = false;
      h->escribirPDF(d.comoInforme());
    }
  }
  d.ponAlturaLinea(kAlturaLinea);
}

// --- The reports --------------------------------------------------------------------------

void InformesPelmar::generarInformesPelmar() {
  const Defectos* defectos = Defectos::dameInstancia();
  const auto error = [] { plataforma::mostrarMensaje(kSinCalcular, "Error", plataforma::Icono::Error); };
  if (!defectos->calDemanda) error();
  else if (defectos->cbInformeDemanda) generarInformeDemanda();
  if (!defectos->calPunta) error();
  else if (defectos->cbInformePunta) generarInformePunta();
}

bool InformesPelmar::generarInformeDemanda() { return generar(false); }
bool InformesPelmar::generarInformePunta() { return generar(true); }

void InformesPelmar::escribirContorno(DocumentoPDF& d, const std::string& planta, const std::string& espacio) {
  Planta* p = hijoDeTipo<Planta>(m_.edificio, planta);
  Espacio* e = hijoDeTipo<Espacio>(p, espacio);
  if (!e) return;
  // The floor's plan (its measured extent, 102 units high at most) fills a
  // picture of at most 600 by 450 pixels, placed at half size: 300 by 225
  // points at most.
  const Planta::MedidasPlano medidas = p->medirPlanta();
  if (medidas.ancho <= 0 || medidas.alto <= 0) return;
  const double escala = std::min(600.0 / medidas.ancho, 450.0 / medidas.alto);
  QImage imagen(std::max(1, static_cast<int>(medidas.ancho * escala)),
                std::max(1, static_cast<int>(medidas.alto * escala)), QImage::Format_RGB32);
  imagen.fill(Qt::white);
  {
    LienzoImagen lienzo(imagen, escala);
    e->dibujarContorno(lienzo);
  }
  const std::string ruta = Directorios::dameInstancia()->dameRutaTemporal("espacio.jpg");
  const std::string destino = plataforma::rutaParaEscribir(ruta).string();
  std::error_code error;
  std::filesystem::remove(destino, error);
  if (imagen.save(QString::fromStdString(destino), "JPEG")) d.escribirImagen(destino, 0.5f);
}

bool InformesPelmar::escribirEspacios(DocumentoPDF& d, bool punta) {
  d.finPagina();
  d.nuevaPagina();
  d.escribirTitulo("Resultados por Espacios", 0);
  d.finPagina();
  d.nuevaPagina();
  QStandardItem* edificio = m_.arbol ? m_.arbol->item(0) : nullptr;
  if (!edificio || edificio->rowCount() == 0 || !m_.resultados) return false;
  std::optional<SuperficieFormularios> formas;
  if (m_.formularios) formas.emplace(*m_.formularios);
  bool primero = true;
  for (int p = 0; p < edificio->rowCount(); ++p) {
    QStandardItem* planta = edificio->child(p);
    if (planta->rowCount() == 0) break;
    for (int e = 0; e < planta->rowCount(); ++e) {
      QStandardItem* nodo = planta->child(e);
      if (!primero) {
        d.finPagina();
        d.nuevaPagina();
      }
      primero = false;
      const std::string nombre = nodo->text().toStdString();
      d.escribirTitulo(nombre, 1);
      escribirContorno(d, planta->text().toStdString(), nombre);
      auto* resultado = dynamic_cast<ResEspacio*>(m_.resultados->dameObjeto(arbol::nodo(nodo)));
      if (!resultado || !formas) continue;
      if (punta) informe::escribirPDFCargasPunta(d, *resultado, *formas);
      else informe::escribirResultadosEspacio(d, *resultado, *formas);
    }
  }
  if (m_.agrupaciones && formas) informe::escribirAgrupaciones(d, *m_.agrupaciones, *formas, punta);
  return true;
}

bool InformesPelmar::generar(bool punta) {
  const Defectos* defectos = Defectos::dameInstancia();
  const Directorios* dirs = Directorios::dameInstancia();
  const auto elegido = plataforma::dialogos().guardarFichero(
      punta ? "Generar Informe de Punta" : "Generar Informe de Demanda", "Ficheros PDF (*.pdf)|*.PDF",
      dirs->dameRutaDocumentos(), "");
  if (!elegido) return false;
  std::string ruta = elegido->empty() ? dirs->dameRutaDocumentos("Prueba.pdf") : *elegido;
  if (std::filesystem::path(ruta).extension().empty()) ruta += ".pdf";

  DocumentoPDF d;
  if (!d.abrir(ruta)) return false;
  d.escribirPortada({m_.descripcion ? m_.descripcion->nombreProyecto : std::string(),
                     punta ? "Informe de Cargas Punta" : "Informe de Demanda Energética"});
  d.nuevaPagina();
  if (m_.descripcion && (punta || defectos->cbDatosGeneralesD)) m_.descripcion->escribirPDF(d.comoInforme());
  if (defectos->cbCarConst) {
    // The description's tables begin at the top of a page.
    d.finPagina();
    d.nuevaPagina();
    escribirEdificioPDF(d);
    escribirLibreriaPDF(d);
  }
  d.ponAlturaLinea(kAlturaLinea);
  if (!punta || defectos->cbCarConst) {
    d.finPagina();
    d.nuevaPagina();
  }
  std::optional<SuperficieFormularios> formas;
  if (m_.formularios) formas.emplace(*m_.formularios);
  if (!punta && m_.resultados && m_.resultados->dameEdificio() && formas)
    informe::escribirResultadosEdificio(d, *m_.resultados->dameEdificio(), *formas);

  bool abrir = true;
  if (punta || defectos->cbResEsp) abrir = escribirEspacios(d, punta);
  if (abrir && defectos->cbGraficosAd && formas) informe::escribirGraficosAdicionales(d, *formas);
  d.finPagina();
  if (!d.cerrar()) {
    Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, ruta);
    return false;
  }
  if (abrir) InformeProyecto::abrirDocumento(ruta);
  return abrir;
}
