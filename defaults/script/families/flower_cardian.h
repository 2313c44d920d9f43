// What the Flower Cardian cards share: a summon from the hand by Tributing one of them, a draw that
// is shown and judged, and a summon of itself that keeps the player to the archetype for the turn.
#pragma once

#include <functional>

#include "card_script.h"

namespace flower_cardian {

inline bool IsMember(Card c) { return c.IsSetCard(SET_FLOWER_CARDIAN); }
inline bool IsMonster(Card c) { return IsMember(c) && c.IsMonster(); }

namespace detail {

inline TributeOptions Tributes(Filter tribute, Card summoned, bool cancelable) {
  return {.filter = std::move(tribute), .summoned = summoned, .cancelable = cancelable};
}

}  // namespace detail

// Special Summoned from the hand by Tributing 1 monster that passes `tribute`.
inline void AddTributeProcedure(Card c, Passcode id, Filter tribute) {
  c.EnableReviveLimit();
  SummonProcedure(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition([tribute](Effect, Card summoned) {
        if (!summoned) return true;
        return Duel::CheckReleaseGroup(summoned.GetControler(),
                                       detail::Tributes(tribute, summoned, false));
      })
      .SetTarget([tribute](const Call& call) {
        Group chosen = Duel::SelectReleaseGroup(call.tp, detail::Tributes(tribute, call.c, true));
        if (chosen.empty()) return false;
        call.e.SetLabelObject(chosen);
        return true;
      })
      .SetOperation([](const Call& call) {
        Group chosen = call.e.GetLabelObject<Group>();
        if (chosen.empty()) return;
        Duel::Release(chosen, REASON_COST);
        call.e.ClearLabelObject();
      })
      .Register();
}

// The player draws the card that the link aimed at and shows it. A Flower Cardian monster earns
// the reward, which may be declined; any other card goes to the Graveyard. Then the hand is
// shuffled. Nothing is shown or shuffled when nothing was drawn.
inline void DrawAndJudge(const std::function<void(Player, Card)>& reward) {
  LinkInfo link = Duel::GetChainInfo();
  Player player = link.target_player;
  if (Duel::Draw(player, link.target_param, REASON_EFFECT) == 0) return;
  Card drawn = Duel::GetOperatedGroup().GetFirst();
  Duel::ConfirmCards(player.Opponent(), drawn);
  if (IsMonster(drawn)) {
    reward(player, drawn);
  } else {
    Duel::BreakEffect();
    Duel::SendtoGrave(drawn, REASON_EFFECT);
  }
  Duel::ShuffleHand(player);
}

// The target of a draw that may summon the drawn card: it always starts.
inline bool DrawToSummonTarget(const Call& call) {
  if (call.IsProbe()) return true;
  step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  Duel::SetPossibleOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

// The reward that Special Summons the drawn monster, if there is room and the player says yes to
// `question`.
inline void SummonDrawn(const Call& call, StringId question) {
  DrawAndJudge([&call, question](Player player, Card drawn) {
    if (!step::HasRoom(player) || !drawn.IsCanBeSpecialSummoned(call.e, player)) return;
    if (!Duel::SelectYesNo(player, question)) return;
    Duel::BreakEffect();
    Duel::SpecialSummon(drawn, player);
  });
}

// The target of a plain draw of 1 card.
inline bool DrawOneTarget(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 1);
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
}

inline void DrawOne(const Call&) { step::DrawTargetPlayer(); }

// Special Summons itself from the hand while the player controls a face-up Flower Cardian monster
// of Level `most` or lower; whether or not it arrives, the player can Normal or Special Summon
// only Flower Cardian monsters for the rest of the turn.
inline void AddSelfSummon(Card c, Passcode id, int most) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition([most](const Call& call) {
        return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([most](Card m) {
          return m.IsFaceup() && IsMember(m) && m.IsLevelBelow(most);
        }));
      })
      .SetTarget([](const Call& call) {
        if (call.IsProbe()) return step::CanSummonSelf(call);
        return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, call.tp);
      })
      .SetOperation([id](const Call& call) {
        step::SummonSelf(call);
        Filter others = [](Card m) { return !IsMember(m); };
        step::LockPlayer(call, EFFECT_CANNOT_SUMMON, aux::Stringid(id, 2))
            .SetTarget(aux::TargetBoolFunction(others));
        step::LockSpecialSummons(call, others, aux::Stringid(id, 2));
      })
      .Register();
}

}  // namespace flower_cardian
