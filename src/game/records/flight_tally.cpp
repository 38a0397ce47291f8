#include "game/records/flight_tally.hpp"

FlightTally& FlightTally::current() {
    static FlightTally tally;
    return tally;
}
