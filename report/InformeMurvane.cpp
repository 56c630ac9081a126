#include "report/InformeMurvane.h"

#include <filesystem>
#include <system_error>

#include "core/Directorios.h"
#include "hvac/library/bdEquipos.h"
#include "hvac/library/bdSistemaBase.h"
#include "hvac/library/bdTablas.h"
#include "hvac/library/bdUnidadesTerminales.h"
#include "library/bdLibreria.h"
#include "model/building/Edificio.h"
#include "model/spaces/Espacio.h"
#include "platform/Ficheros.h"
#include "report/DocumentoPDFVatro.h"
#include "report/PDF.h"

void escribirResultadosPDF(DocumentoPDFVatro& documento, const GuardarGrafico& guardarGrafico,
                           const std::vector<std::string>& avisos) {
  constexpr const char* kGrafico = "graficoEdi.jpg";
  documento.escribirTitulo("Resultados", 0);
  const std::string ruta = Directorios::dameInstancia()->dameRutaTemporal(kGrafico);
  std::error_code e;
  if (auto anterior = plataforma::buscarFichero(ruta)) std::filesystem::remove(*anterior, e);
  if (guardarGrafico && guardarGrafico(kGrafico) && plataforma::buscarFichero(ruta))
    documento.escribirImagen(ruta, 0.5f);
  for (const std::string& a : avisos) documento.escribirFilaTabla({a}, {1.0f}, {"Normal"});
}

InformeMurvane::InformeMurvane(ModeloInforme modelo, std::unique_ptr<PDF> pdf)
    : InformeProyecto(modelo, std::move(pdf)) {}

bool InformeMurvane::escribir(const std::string& proyecto, const GuardarGrafico& guardarGrafico,
                              const std::vector<std::string>& avisos) {
  const std::string fichero = nombreFichero(proyecto);
  if (!empezar(fichero)) return false;
  DocumentoPDFVatro& d = *documento_;
  escribirPortada();
  d.finPagina();
  d.nuevaPagina();

  d.escribirTituloDescripcion();
  escribirEspacios();
  escribirLibreria(false);

  constexpr std::uint8_t kProyecto = bdLibreria::kPrograma;
  bdSistemaBase* sistemas = bdSistemaBase::dameInstancia(kProyecto);
  bdEquipos* equipos = bdEquipos::dameInstancia(kProyecto);
  bdUnidadesTerminales* unidades = bdUnidadesTerminales::dameInstancia(kProyecto);
  bdTablas* tablas = bdTablas::dameInstancia(kProyecto);
  // The systems start a page of their own; a page that the library's last
  // table broke to is that page.
  d.saltarPagina();
  sistemas->rellenarRejilla(d);
  escribirIluminacion();
  equipos->rellenarRejilla(d);
  unidades->rellenarRejilla(d);
  tablas->rellenarRejilla(d);

  d.escribirTitulo("Justificación", 0);
  equipos->rellenarRejilla2(d);
  sistemas->escribirContribucionSolar(d);

  d.saltarPagina();
  escribirResultadosPDF(d, guardarGrafico, avisos);
  d.finPagina();
  return terminar(fichero);
}

void InformeMurvane::escribirIluminacion() {
  Edificio* edificio = modelo_.edificio;
  std::string tipo;
  if (edificio) edificio->dameAtributoTexto("Tipo edificio", tipo);
  if (tipo != "Terciario") return;
  DocumentoPDFVatro& d = *documento_;
  d.escribirTitulo("Iluminacion", 0);
  d.escribirFilaTabla({"Nombre", "Pot. Iluminación", "VEEIObj", "VEEIRef"}, {0.5f, 0.26f, 0.12f, 0.12f},
                      {"Black", "Black", "Black", "Black"});
  for (int p = 0; p < edificio->dameNumeroHijos(); ++p) {
    ObjetoBase* planta = edificio->dameHijo(p);
    for (int e = 0; e < planta->dameNumeroHijos(); ++e)
      if (auto* espacio = dynamic_cast<Espacio*>(planta->dameHijo(e))) espacio->escribirFilaIluminacionPDF(d);
  }
}
