#include "report/InformeProyecto.h"

#include "core/Directorios.h"
#include "core/Idioma.h"
#include "platform/Ficheros.h"
#include "library/GestorBD.h"
#include "library/Layers.h"
#include "library/bdCerramientos.h"
#include "library/bdLibreria.h"
#include "library/bdMateriales.h"
#include "model/project/Ciudad.h"
#include "model/project/Descripcion.h"
#include "model/building/Edificio.h"
#include "model/spaces/Espacio.h"
#include "model/envelope/PuentesTermicos.h"
#include "platform/Avisos.h"
#include "platform/Procesos.h"
#include "report/DocumentoPDFVatro.h"
#include "report/PDF.h"
#include "results/compliance/ResultadosVatro.h"
#include "results/compliance/Veredicto.h"

namespace {

using Fila = std::vector<std::string>;

template <typename F>
void porEspacio(Edificio* edificio, F&& f) {
  if (!edificio) return;
  for (int p = 0; p < edificio->dameNumeroHijos(); ++p) {
    ObjetoBase* planta = edificio->dameHijo(p);
    for (int e = 0; e < planta->dameNumeroHijos(); ++e)
      if (auto* espacio = dynamic_cast<Espacio*>(planta->dameHijo(e))) f(*espacio);
  }
}

} // namespace

InformeProyecto::InformeProyecto(ModeloInforme modelo, std::unique_ptr<PDF> pdf)
    : modelo_(modelo), pdfInicial_(std::move(pdf)) {}

InformeProyecto::~InformeProyecto() = default;

bool InformeProyecto::nombreValido(const std::string& nombre) {
  if (nombre.empty() || nombre == "." || nombre == "..") return false;
  for (unsigned char c : nombre)
    if (c == '/' || c == '\\' || c == ':' || c < 0x20) return false;
  return nombre.find("..") == std::string::npos;
}

bool InformeProyecto::abrir() const { return !ruta_.empty() && abrirDocumento(ruta_); }

bool InformeProyecto::abrirDocumento(const std::string& ruta) {
  if (plataforma::procesos().abrirDocumento(ruta)) return true;
  plataforma::mostrarMensaje("No hay un visor de documentos que abra el informe. El informe se ha guardado en:\n" +
                                 plataforma::rutaLocal(ruta).string(),
                             "Información", plataforma::Icono::Informacion);
  return false;
}

bool InformeProyecto::empezar(const std::string& fichero) {
  ruta_.clear();
  if (!nombreValido(fichero)) {
    plataforma::mostrarMensaje("El nombre del proyecto \"" + fichero +
                                   "\" no sirve como nombre del informe: no puede contener "
                                   "carpetas ni \"..\".",
                               "Información", plataforma::Icono::Informacion);
    return false;
  }
  documento_ = std::make_unique<DocumentoPDFVatro>(std::move(pdfInicial_));
  if (!documento_->abrir(fichero)) {
    documento_.reset();
    return false;
  }
  return true;
}

bool InformeProyecto::terminar(const std::string& fichero) {
  const bool escrito = documento_->cerrar();
  if (escrito) ruta_ = Directorios::dameInstancia()->dameRutaDocumentos(fichero + ".pdf");
  documento_.reset();
  return escrito;
}

void InformeProyecto::escribirPortada() {
  DocumentoPDFVatro& d = *documento_;
  Fila datos;
  if (modelo_.descripcion) modelo_.descripcion->escribirInforme(datos, modelo_.edificio);
  d.escribirPortada(datos);
  d.nuevaPagina();
  d.escribirDatosGenerales(datos);
}

bool InformeProyecto::escribir(const std::string& nombre, ResultadosVatro& resultados, const Veredicto& veredicto) {
  if (!empezar(nombre)) return false;
  DocumentoPDFVatro& d = *documento_;
  const bool chile = Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno;

  escribirPortada();

  if (!chile) {
    d.escribirConformidad(veredicto.cumple, veredicto.figuras);
    if (!veredicto.grafico.empty()) d.escribirImagen(veredicto.grafico, 0.5f);
    // The note on the partitions of dwellings, in a dwelling's report only.
    std::string tipo;
    if (modelo_.edificio) modelo_.edificio->dameAtributoTexto("Tipo edificio", tipo);
    if (tipo != "Terciario") d.escribirNotaParticiones();
    d.finPagina();
    d.nuevaPagina();
  }
  d.escribirRequerimientosMinimos(nombre);

  d.escribirTituloDescripcion();
  escribirEspacios();
  escribirLibreria(chile);
  escribirPuentes();

  d.finPagina();
  d.nuevaPagina();
  d.escribirTituloResultados();
  const int idioma = Idioma::dameInstancia()->dameIdioma();
  if (idioma == 0 || idioma == Idioma::kChileno) {
    ListasTabla listas;
    resultados.dameTablaEspacios(listas);
    d.escribirTituloResultadosEspacios();
    d.escribirResultadosEspacios(listas);
  }

  Fila comprobacion;
  if (modelo_.puentes) modelo_.puentes->rellenarFilaResumen(comprobacion);
  d.escribirListaComprobacion(comprobacion);
  escribirHigrometria();

  // The Chilean verification has a page of its own; no page is left
  // blank at the end.
  d.finPagina();
  if (chile) {
    d.nuevaPagina();
    d.escribirVerificacionChile(veredicto.cumple, veredicto.figuras);
    d.finPagina();
  }
  return terminar(nombre);
}

void InformeProyecto::escribirEspacios() {
  porEspacio(modelo_.edificio, [&](Espacio& e) {
    Fila fila;
    e.rellenarFilaResumen(fila);
    documento_->escribirEspacios(fila);
  });
}

void InformeProyecto::escribirLibreria(bool chile) {
  DocumentoPDFVatro& d = *documento_;
  GestorBD* bd = modelo_.libreria;
  // Each table's heading comes with its first used entry.
  auto tabla = [&](bdLibreria* lista, void (DocumentoPDFVatro::*titulo)(),
                   void (DocumentoPDFVatro::*fila)(const Fila&)) {
    if (!lista) return;
    bool primera = true;
    for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
      Fila f;
      lista->dameHijo(i)->rellenarFilaResumen(f);
      if (f.empty()) continue;
      if (primera) (d.*titulo)();
      primera = false;
      (d.*fila)(f);
    }
  };
  d.escribirTitulo("Cerramientos opacos", 1);
  if (bd) tabla(bd->dameMateriales(), &DocumentoPDFVatro::escribirTituloMateriales,
                &DocumentoPDFVatro::escribirMaterial);
  d.escribirTitulo("Composición de Cerramientos", 2);
  if (chile) {
    // The table's records are named by the zone's code ("3"), the project
    // keeps its name ("Zona 3"): the code is its locality's.
    std::string zona, codigo, localidad;
    if (modelo_.edificio) {
      modelo_.edificio->dameAtributoTexto("Zona", zona);
      modelo_.edificio->dameAtributoTexto("Localidad", localidad);
      if (const ObjetoCiudad* c = Ciudad::dameInstancia()->buscarCiudad(localidad)) {
        c->dameAtributoTexto("Cod Zona", codigo);
        if (zona.empty()) c->dameAtributoTexto("Zona", zona);
      }
      if (codigo.empty()) modelo_.edificio->dameAtributoTexto("Cod Zona", codigo);
    }
    d.escribirExigenciasChile(codigo, zona);
  }
  d.escribirCabeceraCerramientos();
  if (bd)
    if (bdCerramientos* cerramientos = bd->dameCerramientos())
      for (int i = 0; i < cerramientos->dameNumeroHijos(); ++i) {
        Fila cabeza, materiales, espesores;
        if (auto* c = dynamic_cast<Layers*>(cerramientos->dameHijo(i)))
          c->rellenarFilasInforme(cabeza, materiales, espesores);
        d.escribirCerramiento(cabeza, materiales, espesores);
      }
  d.escribirTitulo("Cerramientos semitransparentes", 1);
  if (bd) {
    tabla(bd->dameAcristalamientos(), &DocumentoPDFVatro::escribirTituloVidrios,
          &DocumentoPDFVatro::escribirVidrio);
    tabla(bd->dameMarcos(), &DocumentoPDFVatro::escribirTituloMarcos,
          &DocumentoPDFVatro::escribirMarco);
  }
  d.escribirTitulo(chile ? "Vanos" : "Huecos", 2);
  if (bd) bd->escribirJustificacionHuecos(d);
}

void InformeProyecto::escribirPuentes() {
  DocumentoPDFVatro& d = *documento_;
  d.escribirTitulo("Puentes Térmicos", 1);
  d.escribirIntroPuentesTermicos();
  if (!modelo_.puentes) return;
  d.escribirFilaTabla({"", "Y W/(mK)", "FRSI"}, {0.5f, 0.25f, 0.25f}, {"Black", "Black", "Black"});
  for (const PuentesTermicos::Tipo& t : PuentesTermicos::tipos()) {
    std::string psi, frsi;
    modelo_.puentes->dameAtributoTexto(std::string(t.prefijo) + " trans", psi);
    modelo_.puentes->dameAtributoTexto(std::string(t.prefijo) + " efe", frsi);
    d.escribirFilaTabla({t.leyenda, psi, frsi}, {0.5f, 0.25f, 0.25f},
                        {"Black-Izq", "Normal-dch", "Normal-dch"});
  }
}

void InformeProyecto::escribirHigrometria() {
  DocumentoPDFVatro& d = *documento_;
  bool primera = true;
  porEspacio(modelo_.edificio, [&](Espacio& e) {
    bool conClase = true;
    e.dameAtributoLogico("Clase higrometría", conClase);
    if (conClase) return;
    if (primera) {
      d.escribirAvisoHigrometria();
      d.escribirTituloHigrometria();
    }
    primera = false;
    Fila fila;
    e.escribirFilaHigrometria(fila);
    d.escribirFilaHigrometria(fila);
  });
}
