// What the tests of cards whose effect becomes another card's activation share.
#pragma once

#include "board.h"

// An activation that reads its own labels: with label 5 and `kept` as its label object, its target
// adds 1 to its label, and its operation gains its player that many hundred Life Points and sends
// the card in its label object to the Graveyard. A copy that runs it with its own labels gains
// 600 and sends `kept` away, and leaves the activation with label 6.
inline Effect LabelReadingActivation(Card card, Card kept) {
  return Activation(card)
      .SetLabel(5)
      .SetLabelObject(kept)
      .SetTarget([](const Call& call) {
        if (!call.IsProbe()) call.e.SetLabel(call.e.GetLabel() + 1);
        return true;
      })
      .SetOperation([](const Call& call) {
        Duel::Recover(call.tp, call.e.GetLabel() * 100, REASON_EFFECT);
        Duel::SendtoGrave(call.e.GetLabelObject<Card>(), REASON_EFFECT);
      })
      .Register();
}
