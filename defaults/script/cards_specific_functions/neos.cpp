// The Neos Fusion Monsters' return to the Extra Deck in the End Phase.
#include "card_script.h"

namespace aux {
namespace {

// Gives a monster two End Phase triggers with the same target and operation, one forced and one
// optional. Their conditions are opposites, so for a given state of the monster exactly one
// applies. On resolution the player may banish a substitute from the Graveyard to keep the monster
// on the field.
constexpr Passcode kNeosReturnIsOptional = 42015635;  // on the monster
constexpr Passcode kNeosReturnSubstitute = 14088859;

}  // namespace

void EnableNeosReturn(Card c, const NeosReturn& extra) {
  Effect forced = ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
                      .SetCategory(CATEGORY_TODECK | extra.category)
                      .SetCountLimit(1)
                      .SetCondition(NeosReturnCondition1)
                      .SetTarget(NeosReturnTarget(extra.declare))
                      .SetOperation(NeosReturnOperation(extra.then));
  // Set before the effect is cloned, so that both triggers carry it.
  if (extra.label_object) forced.SetLabelObject(extra.label_object);
  forced.Register()
      .Clone()
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_TRIGGER_O)
      .SetCondition(NeosReturnCondition2)
      .Register();
}

bool NeosReturnCondition1(Effect e) { return !e.GetHandler().IsHasEffect(kNeosReturnIsOptional); }

bool NeosReturnCondition2(Effect e) { return !NeosReturnCondition1(e); }

Callback NeosReturnTarget(Callback declare) {
  return [declare](const Call& call) {
    if (call.IsProbe()) return true;
    step::DeclareSelf(call, CATEGORY_TODECK);
    declare(call);
    return true;
  };
}

bool NeosReturnSubstituteFilter(Card c) {
  return c.IsCode(kNeosReturnSubstitute) && c.IsAbleToRemoveAsCost();
}

Callback NeosReturnOperation(Callback then) {
  return [then](const Call& call) {
    Card c = step::FaceupSelf(call);
    // A monster that has left or been turned face-down ends it here, before the substitute is
    // offered.
    if (!c) return;
    Card substitute = Duel::GetFirstMatchingCard(
        Own(call.tp, LOCATION_GRAVE).Where(NecroValleyFilter(NeosReturnSubstituteFilter)));
    if (substitute && Duel::SelectYesNo(call.tp, Stringid(kNeosReturnSubstitute, 0))) {
      Duel::Remove(substitute, POS_FACEUP, REASON_COST);
    } else {
      Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT);
    }
    // The follow-up needs an actual arrival in the Extra Deck. After a substitution the monster is
    // still on the field, so nothing follows.
    if (c.IsLocation(LOCATION_EXTRA)) then(call);
  };
}

}  // namespace aux
