#include "hvac/library/CamposHVAC.h"

#include "core/ObjetoBase.h"
#include "hvac/library/FilasInforme.h"
#include "hvac/library/TextosHVAC.h"
#include "platform/Avisos.h"
#include "platform/Numeros.h"

using Tipo = CampoHVAC::Tipo;

ValoresHVAC::ValoresHVAC(const std::vector<CampoHVAC>& campos, std::vector<std::string>* ranuras)
    : campos_(campos), ranuras_(ranuras) {
  const std::size_t k = campos.size();
  reales_.assign(k, 0.0f);
  textos_.assign(k, {});
  logicos_.assign(k, false);
  for (std::size_t i = 0; i < k; ++i) {
    reales_[i] = static_cast<float>(campos[i].inicial);
    logicos_[i] = campos[i].inicial != 0.0;
    if (campos[i].texto) textos_[i] = campos[i].texto;
  }
}

int ValoresHVAC::indice(const std::string& clave) const {
  for (std::size_t i = 0; i < campos_.size(); ++i)
    if (clave == campos_[i].clave) return static_cast<int>(i);
  return -1;
}

const CampoHVAC* ValoresHVAC::campo(const std::string& clave) const {
  const int i = indice(clave);
  return i >= 0 && !campos_[static_cast<std::size_t>(i)].sinClave
             ? &campos_[static_cast<std::size_t>(i)]
             : nullptr;
}

bool ValoresHVAC::dameTexto(const std::string& clave, std::string& valor) const {
  const CampoHVAC* c = campo(clave);
  if (!c) return false;
  const auto u = static_cast<std::size_t>(c - campos_.data());
  switch (c->tipo) {
    case Tipo::Real:
      valor = c->decimales < 0 ? hvac::general(reales_[u]) : hvac::decimales(reales_[u], c->decimales);
      break;
    case Tipo::Factor: valor = (*ranuras_)[static_cast<std::size_t>(c->decimales)]; break;
    case Tipo::Texto: valor = textos_[u]; break;
    case Tipo::Logico: valor = logicos_[u] ? "True" : "False"; break;
  }
  return true;
}

bool ValoresHVAC::dameReal(const std::string& clave, float& valor) const {
  const int i = indice(clave);
  if (i < 0 || campos_[static_cast<std::size_t>(i)].tipo != Tipo::Real) return false;
  valor = reales_[static_cast<std::size_t>(i)];
  return true;
}

bool ValoresHVAC::ponTexto(ObjetoBase& dueno, const std::string& clave, const std::string& texto) {
  const CampoHVAC* c = campo(clave);
  if (!c) return false;
  const auto u = static_cast<std::size_t>(c - campos_.data());
  switch (c->tipo) {
    case Tipo::Real: {
      const double defecto =
          c->base >= 0 ? c->defecto * static_cast<double>(reales_[static_cast<std::size_t>(c->base)])
                       : c->defecto;
      const float maximo =
          c->maximoDe >= 0 ? reales_[static_cast<std::size_t>(c->maximoDe)] : c->maximo;
      std::int32_t estado = 0;
      dueno.actualizarReal(reales_[u], estado, texto, c->minimo, maximo, static_cast<float>(defecto));
      // The minimum itself is refused as a number below it is: the same box,
      // the same fallback.
      if (c->minimoAbierto && !(reales_[u] > c->minimo)) {
        plataforma::mostrarMensaje(
            plataforma::formatoC("%f <= %f (mínimo, que no se admite), valor por defecto: %f",
                                 static_cast<double>(reales_[u]), static_cast<double>(c->minimo), defecto),
            "Error", plataforma::Icono::Ninguno);
        reales_[u] = static_cast<float>(defecto);
      }
      break;
    }
    case Tipo::Factor:
      (*ranuras_)[static_cast<std::size_t>(c->decimales)] =
          c->quitaComillas ? hvac::quitarComillas(texto) : texto;
      break;
    case Tipo::Texto: textos_[u] = texto; break;
    case Tipo::Logico: logicos_[u] = texto == "True"; break;
  }
  return true;
}

std::string ValoresHVAC::textoXML(const std::string& clave) const {
  const int i = indice(clave);
  if (i < 0) return {};
  const auto u = static_cast<std::size_t>(i);
  const CampoHVAC& c = campos_[u];
  switch (c.tipo) {
    case Tipo::Real: return hvac::generalPunto(reales_[u]);
    case Tipo::Factor: return hvac::ponerComillas((*ranuras_)[static_cast<std::size_t>(c.decimales)]);
    case Tipo::Texto: return hvac::ponerComillas(textos_[u]);
    case Tipo::Logico: return hvac::textoLogico(logicos_[u]);
  }
  return {};
}

std::string ValoresHVAC::textoInforme(const std::string& clave) const {
  const int i = indice(clave);
  if (i < 0) return {};
  const auto u = static_cast<std::size_t>(i);
  const CampoHVAC& c = campos_[u];
  switch (c.tipo) {
    case Tipo::Real: return hvac::decimales(reales_[u], 2);
    case Tipo::Factor: return (*ranuras_)[static_cast<std::size_t>(c.decimales)];
    case Tipo::Texto: return textos_[u];
    case Tipo::Logico: return logicos_[u] ? "SI" : "NO";
  }
  return {};
}

void ValoresHVAC::copiarDe(const ValoresHVAC& otro) {
  reales_ = otro.reales_;
  textos_ = otro.textos_;
  logicos_ = otro.logicos_;
}

void hvac::escribirFilas(plataforma::InformePDF& d, const std::vector<FilaHVAC>& filas,
                         const std::function<std::string(const std::string&)>& valor) {
  for (const FilaHVAC& f : filas) {
    if (f.tipo == FilaHVAC::Tipo::Regla) {
      d.escribirLineaSeparacion();
      continue;
    }
    const std::string v = valor(f.valor);
    if (f.tipo == FilaHVAC::Tipo::Tabla) filaPropiedad(d, f.lineas[0], v);
    else d.escribirFilaPropiedad({f.lineas[0], v}, {0.4f, 0.6f}, {"Black", "Normal"}, 1.0f);
    for (std::size_t k = 1; k < f.lineas.size(); ++k)
      d.escribirFilaPropiedad({f.lineas[k]}, {0.4f}, {"Black"}, f.altura);
  }
  d.nuevaLinea();
}
