// The posting procedure of the cost-centre distribution, registered again by a
// test that replaced it.
#pragma once

namespace corvalt::schema {

void RegisterDistributieCC();

}  // namespace corvalt::schema
