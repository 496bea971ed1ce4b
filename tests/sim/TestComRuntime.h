#ifndef QV_TESTS_TEST_COM_RUNTIME_H
#define QV_TESTS_TEST_COM_RUNTIME_H

#include "QVComRuntime.h"

// Test build of the COM layer's runtime: a class registry that tests fill,
// and BSTR memory that is counted.
namespace TestComRuntime {

void RegisterClass(const qvcom::GUID& clsid, qvcom::ClassObject* classObject);
void UnregisterClass(const qvcom::GUID& clsid);

// BSTRs allocated and not yet freed.
int LiveStrings();

}  // namespace TestComRuntime

#endif
