/*
 * Turns the suite's README into the help page: seccionesUsuario drops the developers' sections
 * line by line, and escribirPagina has Qt render the rest as HTML.
 */
#include "app/Ayuda.h"

#include <sstream>

#include <QString>
#include <QTextDocument>

#include "platform/Ficheros.h"

namespace ayuda {

namespace {

bool esDelDesarrollo(const std::string& titulo) {
  for (const char* prefijo : {"## Set up", "## Run the tests"})
    if (titulo.rfind(prefijo, 0) == 0) return true;
  return false;
}

}  // namespace

std::string seccionesUsuario(const std::string& markdown) {
  std::istringstream entrada(markdown);
  std::string linea, salida;
  bool dentro = true;
  bool enCodigo = false;
  while (std::getline(entrada, linea)) {
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    // A fence line opens or closes a code block, where a line starting with "## " is no heading.
    // The section in force, kept or dropped, lasts until the next real heading, so subsections
    // follow their parent.
    if (linea.rfind("```", 0) == 0) enCodigo = !enCodigo;
    if (!enCodigo && linea.rfind("## ", 0) == 0) dentro = !esDelDesarrollo(linea);
    if (dentro) salida += linea + "\n";
  }
  return salida;
}

bool escribirPagina(const std::string& rutaReadme, const std::string& destino) {
  std::string texto;
  if (!plataforma::leerBytes(rutaReadme, texto)) return false;
  QTextDocument documento;
  documento.setMarkdown(QString::fromStdString(seccionesUsuario(texto)));
  documento.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Vatro: ayuda"));
  return plataforma::escribirBytes(destino, documento.toHtml("utf-8").toStdString());
}

}  // namespace ayuda
