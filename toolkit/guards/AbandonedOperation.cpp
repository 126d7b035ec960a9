/*
 * Rethrows the exception being handled to learn its kind, and writes one line for it: out of
 * memory, its what() text, or no detail at all. The outer catch keeps output failures inside, so
 * the noexcept promise holds.
 */
#include "AbandonedOperation.h"

#include <exception>
#include <iostream>
#include <new>

void ReportAbandoned(const char* operation) noexcept {
  try {
    try {
      throw;
    } catch (const std::bad_alloc&) {
      std::cerr << "ERROR: " << operation << ": out of memory; the operation was abandoned."
                << std::endl;
    } catch (const std::exception& e) {
      std::cerr << "ERROR: " << operation << ": " << e.what() << "; the operation was abandoned."
                << std::endl;
    } catch (...) {
      std::cerr << "ERROR: " << operation << ": the operation was abandoned." << std::endl;
    }
  } catch (...) {  // the message itself could not be written
  }
}
