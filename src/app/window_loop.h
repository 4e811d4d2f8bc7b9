#pragma once

namespace orvenfold {

class Session;

/// Plays in the session's window, on the real clock, until the application quits.
void RunWindowLoop(Session& session);

}  // namespace orvenfold
