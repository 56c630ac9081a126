#include "platform/Dialogos.h"

namespace plataforma {
namespace {

class DialogosCancelados : public Dialogos {
 public:
  std::optional<std::string> elegir(const PeticionDialogo&) override { return std::nullopt; }
};

Dialogos*& instalado() {
  static Dialogos* p = nullptr;
  return p;
}

} // namespace

std::optional<std::string> Dialogos::abrirFichero(const std::string& titulo,
                                                  const std::string& filtro,
                                                  const std::string& carpetaInicial) {
  return elegir({PeticionDialogo::Tipo::Abrir, titulo, filtro, carpetaInicial, ""});
}

std::optional<std::string> Dialogos::guardarFichero(const std::string& titulo,
                                                    const std::string& filtro,
                                                    const std::string& carpetaInicial,
                                                    const std::string& nombrePropuesto) {
  return elegir({PeticionDialogo::Tipo::Guardar, titulo, filtro, carpetaInicial, nombrePropuesto});
}

std::optional<std::string> Dialogos::elegirCarpeta(const std::string& titulo,
                                                   const std::string& carpetaInicial) {
  return elegir({PeticionDialogo::Tipo::Carpeta, titulo, "", carpetaInicial, ""});
}

std::optional<std::uint32_t> Dialogos::elegirColor(std::uint32_t) { return std::nullopt; }

Dialogos& dialogos() {
  static DialogosCancelados cancelados;
  Dialogos* p = instalado();
  return p ? *p : cancelados;
}

Dialogos* instalarDialogos(Dialogos* d) {
  Dialogos* antes = instalado();
  instalado() = d;
  return antes;
}

std::string rutaInicial(const PeticionDialogo& p) {
  const std::string& nombre = p.nombrePropuesto;
  if (nombre.empty()) return p.carpetaInicial;
  if (p.carpetaInicial.empty() || nombre.front() == '/') return nombre;
  const char ultimo = p.carpetaInicial.back();
  return p.carpetaInicial + (ultimo == '/' || ultimo == '\\' ? "" : "/") + nombre;
}

std::vector<std::pair<std::string, std::string>> partesFiltro(const std::string& filtro) {
  std::vector<std::string> trozos;
  std::string::size_type desde = 0;
  while (desde <= filtro.size() && !filtro.empty()) {
    const auto barra = filtro.find('|', desde);
    trozos.push_back(filtro.substr(desde, barra == std::string::npos ? std::string::npos : barra - desde));
    if (barra == std::string::npos) break;
    desde = barra + 1;
  }
  std::vector<std::pair<std::string, std::string>> pares;
  for (std::size_t i = 0; i + 1 < trozos.size(); i += 2) pares.emplace_back(trozos[i], trozos[i + 1]);
  return pares;
}

DialogosGrabados::DialogosGrabados() : anterior_(instalarDialogos(this)) {}
DialogosGrabados::~DialogosGrabados() { instalarDialogos(anterior_); }

std::optional<std::string> DialogosGrabados::elegir(const PeticionDialogo& peticion) {
  pedidos_.push_back(peticion);
  if (respuestas_.empty()) return std::nullopt;
  std::optional<std::string> r = respuestas_.front();
  respuestas_.pop_front();
  return r;
}

std::optional<std::uint32_t> DialogosGrabados::elegirColor(std::uint32_t inicial) {
  coloresPedidos_.push_back(inicial);
  if (colores_.empty()) return std::nullopt;
  std::optional<std::uint32_t> r = colores_.front();
  colores_.pop_front();
  return r;
}

} // namespace plataforma
