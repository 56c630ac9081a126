#include "platform/InformePDF.h"

namespace plataforma {

void InformeGrabado::escribirTitulo(const std::string& texto) {
  operaciones_.push_back({Tipo::Titulo, {texto}, {}, {}, 0});
}

void InformeGrabado::escribirFilaTabla(const std::vector<std::string>& textos,
                                       const std::vector<float>& anchos,
                                       const std::vector<std::string>& estilos) {
  operaciones_.push_back({Tipo::FilaTabla, textos, anchos, estilos, 0});
}

void InformeGrabado::escribirFilaTexto(const std::vector<std::string>& textos,
                                       const std::vector<float>& anchos) {
  operaciones_.push_back({Tipo::FilaTexto, textos, anchos, {}, 0});
}

void InformeGrabado::escribirTextoEn(const std::string& etiqueta, const std::string& texto,
                                     float columna) {
  operaciones_.push_back({Tipo::TextoEn, {etiqueta, texto}, {}, {}, columna});
}

void InformeGrabado::escribirLineaSeparacion() {
  operaciones_.push_back({Tipo::LineaSeparacion, {}, {}, {}, 0});
}

void InformeGrabado::bajar(float lineas) {
  operaciones_.push_back({Tipo::Bajar, {}, {}, {}, lineas});
}

std::vector<std::vector<std::string>> InformeGrabado::filasTabla() const {
  std::vector<std::vector<std::string>> filas;
  for (const Operacion& o : operaciones_)
    if (o.tipo == Tipo::FilaTabla) filas.push_back(o.textos);
  return filas;
}

std::vector<std::string> InformeGrabado::titulos() const {
  std::vector<std::string> t;
  for (const Operacion& o : operaciones_)
    if (o.tipo == Tipo::Titulo) t.push_back(o.textos.front());
  return t;
}

} // namespace plataforma
