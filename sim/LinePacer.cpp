/*
 * When paced, each byte's time is one byte time after the later of its own time and the previous
 * byte in its direction; when unpaced, the time is unchanged.
 */
#include "sim/LinePacer.h"

#include <algorithm>

namespace mr::sim {

std::int64_t LinePacer::Arrive(std::int64_t writtenNs)
{
    m_nLastArrivalNs = m_bPaced ? std::max(writtenNs, m_nLastArrivalNs) + kByteTimeNs : writtenNs;
    return m_nLastArrivalNs;
}

std::int64_t LinePacer::Depart(std::int64_t readyNs)
{
    m_nLastDepartureNs = m_bPaced ? std::max(readyNs, m_nLastDepartureNs) + kByteTimeNs : readyNs;
    return m_nLastDepartureNs;
}

}  // namespace mr::sim
