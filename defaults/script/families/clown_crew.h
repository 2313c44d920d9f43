// What the Clown Crew cards share: the choice of two effects when one of them is Tributed.
#pragma once

#include "card_script.h"

namespace clown_crew {

inline bool IsClownCrew(Card c) { return c.IsSetCard(SET_CLOWN_CREW); }

// One of the two effects. Each is once per turn for a player, through any copy: choosing it leaves
// a player flag under the card's passcode (the first) or its passcode plus 1 (the second).
struct TributeOption {
  StringId description;
  Category category;
  std::function<bool(const Call&)> available;
  std::function<void(const Call&)> declare;
  std::function<void(const Call&)> carry_out;
};

// The effect that a link of the Tribute trigger chose, kept on the link: under the rules where a
// card's own trigger follows it, a card Tributed twice before the window has two links of it in one
// chain, each with a choice of its own.
struct TributeChoice {
  int choice = 0;
};

// "If this card is Tributed: you can apply 1 of these effects."
inline Effect AddTributeTrigger(Card c, Passcode id, StringId description,
                                const TributeOption& first, const TributeOption& second) {
  auto offered = [id, first, second](const Call& call) {
    return std::vector<EffectChoice>{
        {!Duel::HasFlagEffect(call.tp, id) && first.available(call), first.description},
        {!Duel::HasFlagEffect(call.tp, id + 1) && second.available(call), second.description}};
  };
  auto target = [id, first, second, offered](const Call& call) {
    std::vector<EffectChoice> choices = offered(call);
    if (call.IsProbe()) return choices[0].available || choices[1].available;
    int choice = Duel::SelectEffect(call.tp, choices);
    const TributeOption& option = choice == 1 ? first : second;
    call.e.GetChainData<TributeChoice>().choice = choice;
    Duel::RegisterFlagEffect(call.tp, id + choice - 1, RESET_PHASE | PHASE_END);
    call.e.SetCategory(option.category);
    option.declare(call);
    return true;
  };
  auto operation = [first, second](const Call& call) {
    (call.e.GetChainData<TributeChoice>().choice == 1 ? first : second).carry_out(call);
  };
  return OptionalTrigger(c, EVENT_RELEASE)
      .SetDescription(description)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

}  // namespace clown_crew
