/*
 * Turns each report call into one Operacion at the end of operaciones_, with no drawing or layout.
 * The writing methods all pass through anotar, so the order of the vector is the order of the
 * calls. Lists are stored as given, even when their lengths differ. The query methods filter that
 * same vector and return copies, which stay usable after olvidar empties it.
 */
#include "platform/InformePDF.h"

#include <utility>

namespace plataforma {


void InformeGrabado::escribirTitulo(const std::string& texto) {
  anotar(Tipo::Titulo, {texto}, {}, {}, 0);
}

void InformeGrabado::escribirTitulo(const std::string& texto, int nivel) {
  anotar(Tipo::Titulo, {texto}, {}, {}, 0);
  // Must come straight after anotar, whose push_back makes back() this heading. The other overload
  // leaves nivel at -1, which keeps a level 0 heading distinct from one without a level.
  operaciones_.back().nivel = nivel;
}

void InformeGrabado::escribirFilaPropiedad(const std::vector<std::string>& textos,
                                           const std::vector<float>& anchos,
                                           const std::vector<std::string>& estilos,
                                           float factor) {
  // The factor is kept in valor: a caption row written with 0.75 reads back as valor 0.75.
  anotar(Tipo::FilaPropiedad, textos, anchos, estilos, factor);
}

void InformeGrabado::escribirFilaTabla(const std::vector<std::string>& textos,
                                       const std::vector<float>& anchos,
                                       const std::vector<std::string>& estilos) {
  anotar(Tipo::FilaTabla, textos, anchos, estilos, 0);
}

void InformeGrabado::escribirFilaTexto(const std::vector<std::string>& textos,
                                       const std::vector<float>& anchos) {
  anotar(Tipo::FilaTexto, textos, anchos, {}, 0);
}

void InformeGrabado::escribirTextoEn(const std::string& etiqueta, const std::string& texto,
                                     float columna) {
  anotar(Tipo::TextoEn, {etiqueta, texto}, {}, {}, columna);
}

void InformeGrabado::escribirLineaSeparacion() {
  anotar(Tipo::LineaSeparacion);
}

void InformeGrabado::bajar(float lineas) {
  // A call to nuevaLinea ends here too, recorded as Bajar with valor 1.
  anotar(Tipo::Bajar, {}, {}, {}, lineas);
}

void InformeGrabado::escribirCabeceraTabla(const std::vector<std::string>& textos,
                                           const std::vector<float>& anchos) {
  anotar(Tipo::CabeceraTabla, textos, anchos, {}, 0);
}

void InformeGrabado::escribirCabeceraTablaAgrupada(const std::vector<std::string>& textos,
                                                   const std::vector<float>& anchos,
                                                   const std::vector<bool>& enmarcadas) {
  anotar(Tipo::CabeceraTablaAgrupada, textos, anchos, {}, 0, enmarcadas);
}

void InformeGrabado::escribirFilaTablaAgrupada(const std::vector<std::string>& textos,
                                               const std::vector<float>& anchos,
                                               const std::vector<bool>& enmarcadas) {
  anotar(Tipo::FilaTablaAgrupada, textos, anchos, {}, 0, enmarcadas);
}

void InformeGrabado::escribirLinea(const std::string& etiqueta, const std::string& valor,
                                   float columna, int tamano) {
  // Label and value stay separate elements of textos, in that order, so a test can check each
  // alone.
  anotar(Tipo::Linea, {etiqueta, valor}, {}, {}, columna, {}, tamano);
}

void InformeGrabado::ponAlturaLinea(float puntos) {
  anotar(Tipo::AlturaLinea, {}, {}, {}, puntos);
}

void InformeGrabado::nuevaPagina() {
  anotar(Tipo::NuevaPagina);
}

// The lists arrive by value and are moved into the record, which therefore owns its data whatever
// the caller later does with its own vectors.
void InformeGrabado::anotar(Tipo tipo, std::vector<std::string> textos, std::vector<float> anchos,
                            std::vector<std::string> estilos, float valor,
                            std::vector<bool> enmarcadas, int tamano) {
  Operacion o;
  o.tipo = tipo;
  o.textos = std::move(textos);
  o.anchos = std::move(anchos);
  o.estilos = std::move(estilos);
  o.valor = valor;
  o.enmarcadas = std::move(enmarcadas);
  o.tamano = tamano;
  operaciones_.push_back(std::move(o));
}

std::vector<InformeGrabado::Operacion> InformeGrabado::deTipo(Tipo tipo) const {
  std::vector<Operacion> r;
  for (const Operacion& o : operaciones_)
    if (o.tipo == tipo) r.push_back(o);
  return r;
}

// Only FilaTabla counts here: header, property, plain text and grouped rows are left out and have
// to be fetched through deTipo.
std::vector<std::vector<std::string>> InformeGrabado::filasTabla() const {
  std::vector<std::vector<std::string>> filas;
  for (const Operacion& o : operaciones_)
    if (o.tipo == Tipo::FilaTabla) filas.push_back(o.textos);
  return filas;
}

std::vector<std::string> InformeGrabado::titulos() const {
  std::vector<std::string> t;
  // front() relies on both heading overloads storing exactly one text; an empty heading still
  // gives one empty element.
  for (const Operacion& o : operaciones_)
    if (o.tipo == Tipo::Titulo) t.push_back(o.textos.front());
  return t;
}

} // namespace plataforma
