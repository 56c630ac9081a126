/*
 * Opens a document, writes one headed section for each non-empty HVAC list by letting every
 * element fill its own grid in it, and closes it.
 */
#include "report/ResumenSistemas.h"

#include "hvac/library/bdEquipos.h"
#include "hvac/library/bdSistemaBase.h"
#include "hvac/library/bdTablas.h"
#include "hvac/library/bdUnidadesTerminales.h"
#include "report/DocumentoPDFVatro.h"
#include "report/PDF.h"

bool escribirResumenSistemas(const std::string& base) {
  DocumentoPDFVatro documento;
  if (!documento.abrir(base)) return false;
  documento.nuevaPagina();
  auto seccion = [&documento](bdLibreria* lista, const char* titulo) {
    // An empty list leaves no trace, not even its heading.
    if (lista->dameNumeroHijos() == 0) return;
    documento.escribirTitulo(titulo, 0);
    for (int i = 0; i < lista->dameNumeroHijos(); ++i) lista->dameHijo(i)->rellenarRejilla(documento);
  };
  seccion(bdSistemaBase::dameInstancia(bdLibreria::kPrograma), "Sistemas");
  seccion(bdEquipos::dameInstancia(bdLibreria::kPrograma), "Equipos");
  seccion(bdUnidadesTerminales::dameInstancia(bdLibreria::kPrograma), "Unidades terminales");
  seccion(bdTablas::dameInstancia(bdLibreria::kPrograma), "Factores de corrección");
  // The last page is ended before closing, and the result of cerrar() is the answer to the caller.
  documento.finPagina();
  return documento.cerrar();
}
