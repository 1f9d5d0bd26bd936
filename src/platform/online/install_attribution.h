#pragma once

namespace wc {

class InstallAttribution {
 public:
  virtual ~InstallAttribution() = default;

  // Notes the installation at its first start. Calling it again changes nothing.
  virtual void Start() = 0;
};

}  // namespace wc
