// What the Koa'ki Meiru cards share: the core card that their monsters ask for in each End Phase,
// and that upkeep itself.
#pragma once

#include "card_script.h"

namespace koaki_meiru {

// The core: sent from the hand or revealed to keep the monsters on the field.
inline constexpr Passcode kCore = 36623431;

inline bool Is(Card c) { return c.IsSetCard(SET_KOAKI_MEIRU); }

// During each of your End Phases: send 1 core from your hand to the Graveyard, or reveal 1 card in
// your hand that `revealable` accepts, or this card is destroyed. Its descriptions 0 to 2 name the
// three choices.
inline void AddCoreUpkeep(Card c, Passcode id, Filter revealable) {
  Watcher(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_UNCOPYABLE | EFFECT_FLAG_CANNOT_DISABLE)
      .SetCountLimit(1)
      .SetCondition([](Effect e) { return Duel::IsTurnPlayer(e.GetHandler().GetControler()); })
      .SetOperation([id, revealable](const Call& call) {
        Card c = call.Handler();
        Player tp = c.GetControler();
        Duel::HintSelection(Group(c));
        Query cores = Own(tp, LOCATION_HAND).Where([](Card t) {
          return t.IsCode(kCore) && t.IsAbleToGraveAsCost();
        });
        Query shown = Own(tp, LOCATION_HAND).Where([revealable](Card t) {
          return revealable(t) && !t.IsPublic();
        });
        std::vector<StringId> options;
        if (Duel::IsExistingMatchingCard(cores)) options.push_back(aux::Stringid(id, 0));
        if (Duel::IsExistingMatchingCard(shown)) options.push_back(aux::Stringid(id, 1));
        options.push_back(aux::Stringid(id, 2));
        StringId chosen = options[Duel::SelectOption(tp, options)];
        if (chosen == aux::Stringid(id, 0)) {
          Duel::SendtoGrave(step::Select(tp, HINTMSG_TOGRAVE, cores), REASON_COST);
        } else if (chosen == aux::Stringid(id, 1)) {
          Duel::ConfirmCards(tp.Opponent(), step::Select(tp, HINTMSG_CONFIRM, shown));
          Duel::ShuffleHand(tp);
        } else {
          Duel::Destroy(c, REASON_COST);
        }
      })
      .Register();
}

}  // namespace koaki_meiru
