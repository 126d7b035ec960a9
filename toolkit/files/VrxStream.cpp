// ivrxstream: finds a file with or without its ".gz" suffix.
#include <iostream>

#include "FileUtils.h"

bool ivrxstream::open(std::string name) {
  if (FileExists(name)) return OpenFound(name);

  const std::string::size_type gz = name.rfind(".gz");
  if (gz != std::string::npos) {
    const std::string root = name.substr(0, gz);
    std::cout << "FileRoot=" << root << std::endl;
    return FileExists(root) && OpenFound(root);
  }

  const std::string zipped = name + ".gz";
  return FileExists(zipped) && OpenFound(zipped);
}

// Plain and gzip files open the same way. Fails (with the bad flag set)
// when the stream already has a file open.
bool ivrxstream::OpenFound(const std::string& path) {
  const bool alreadyOpen = rdbuf()->is_open();
  igzstream::open(path.c_str(), std::ios::in);
  return !alreadyOpen && rdbuf()->is_open();
}
