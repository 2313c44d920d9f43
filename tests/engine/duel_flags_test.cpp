// The rules that differ between the duel modes. Zones, the first draw, replays, negated summons and
// triggers of cards that moved are tested with their own rules.
#include "board.h"

namespace {

constexpr Plain kEffectMonster = {.type = TYPE_EFFECT};

int HandOf(Player player) { return Duel::GetFieldGroupCount(player, LOCATION_HAND); }

// Sets a Trap face-down with its activation already registered. The scenes reach that effect again
// through GetActivateEffect and give it a condition, operation or property afterwards.
Card SetTrap(Board& board, Player player, EventCode event = EVENT_FREE_CHAIN) {
  Card trap = board.Place(player, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Activation(trap, event).Register();
  return trap;
}

// Its label counts how often it has resolved.
Effect Counting(Effect effect) {
  // The count lives in the effect's own label, so the handle returned here still reads it after
  // the play.
  return effect.SetOperation([](Effect e) { e.SetLabel(e.GetLabel() + 1); }).Register();
}

// Each scene plays a little and tells whether the flag's rule showed.

bool HasNoMainPhase2(Board& board) {
  Card card = board.Place(me, LOCATION_MZONE, kEffectMonster);
  // Cutting the Battle Phase short leads to whatever follows it.
  Quick(card, LOCATION_MZONE)
      .SetOperation([](Effect) { Duel::SkipPhase(me, PHASE_BATTLE, RESET_PHASE | PHASE_BATTLE); })
      .Register();
  board.ToBattlePhase().Resolve();
  board.Activate(card).Resolve();
  // Both parts are needed: where there is a Main Phase 2 the skip leads there and the turn is
  // still mine; where there is none it runs on into the opponent's turn.
  return !Duel::IsMainPhase2() && Duel::IsTurnPlayer(opponent);
}

bool HasNoStandbyPhase(Board& board) {
  Card card = board.Place(me, LOCATION_MZONE);
  // Ending my turn leads into the opponent's Standby Phase if there is one. The trigger is forced,
  // so a label of 0 means that the phase did not come, not that a player passed on it.
  Effect upkeep =
      Counting(ForcedTrigger(card, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY).SetCountLimit(1));
  board.EndTurn().Resolve();
  return upkeep.GetLabel() == 0;
}

bool RefillsTheHand(Board& board) {
  // From two cards, a draw up to five makes 5, while a draw of one makes 3.
  board.Fill(opponent, LOCATION_HAND, 2);
  board.EndTurn().Resolve();
  return HandOf(opponent) == 5;
}

bool KeepsALargeHand(Board& board) {
  board.Fill(me, LOCATION_HAND, 7);
  // Seven cards are over the usual limit of six, so without the flag the end of the turn asks for
  // a discard and the play has to bring an answer. Under the flag there is no such choice.
  Play play = board.EndTurn();
  (Duel::IsDuelType(DUEL_NO_HAND_LIMIT) ? play : play.ChooseAny()).Resolve();
  return HandOf(me) == 7;
}

bool AllowsASecondSummon(Board& board) {
  board.Summon(board.Place(me, LOCATION_HAND)).Resolve();
  return board.CanSummon(board.Place(me, LOCATION_HAND));
}

bool KeepsRitualsInTheExtraDeck(Board& board) {
  Card ritual = board.Place(me, LOCATION_GRAVE, {.type = TYPE_RITUAL});
  board.Do(me, [=](const Call&) { Duel::SendtoHand(ritual, REASON_EFFECT); }).Resolve();
  // Without the flag the Ritual Monster has gone to the hand. Being in the Extra Deck is half of
  // the rule; the rest shows that a Ritual Spell can summon it from there.
  if (!ritual.IsLocation(LOCATION_EXTRA)) return false;
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_RITUAL});
  board.Place(me, LOCATION_MZONE);
  Ritual::AddProcGreater(spell);
  board.Activate(spell).Resolve();
  return ritual.IsRitualSummoned();
}

bool AsksTheOpponentFirst(Board& board) {
  Player first = PLAYER_NONE;
  for (Player player : BOTH_PLAYERS) {
    SetTrap(board, player, EVENT_SUMMON_SUCCESS)
        .GetActivateEffect()
        .SetCondition([&first](const Call& call) {
          // The first call settles the player and later ones leave it alone; false keeps either
          // Trap from being used. The condition refers to a local, so the play is resolved before
          // the scene returns.
          if (first == PLAYER_NONE) first = call.tp;
          return false;
        });
  }
  board.Summon(board.Place(me, LOCATION_HAND)).Resolve();
  return first == opponent;
}

template <Location kPlace>
bool LetsAnIgnitionEffectAnswerASummon(Board& board) {
  Card card = board.Place(me, kPlace, kEffectMonster);
  bool asked = false;
  Ignition(card, kPlace)
      .SetCondition([&asked](const Call&) {
        // An ignition effect is asked about in the open Main Phase as well, so being asked proves
        // nothing by itself. What counts is that the summon's event was up at the time.
        asked |= Duel::CheckEvent(EVENT_SUMMON_SUCCESS).has_value();
        return false;
      })
      .Register();
  board.Summon(board.Place(me, LOCATION_HAND)).Resolve();
  return asked;
}

// The card's trigger on leaving the field, when the same effect then takes it to a hidden place.
template <Location kPlace>
bool TriggersFrom(Board& board) {
  Card card = board.Place(me, LOCATION_MZONE, kEffectMonster);
  Effect trigger = Counting(ForcedTrigger(card, EVENT_LEAVE_FIELD));
  board
      .Do(me,
          [=](const Call&) {
            if (kPlace == LOCATION_DECK) Duel::SendtoDeck(card, SEQ_DECKTOP, REASON_EFFECT);
            // For the Deck, one move both takes the card off the field and hides it. For the hand,
            // the card goes to the Graveyard first and the second move hides it.
            if (kPlace != LOCATION_HAND) return;
            Duel::SendtoGrave(card, REASON_EFFECT);
            Duel::SendtoHand(card, REASON_EFFECT);
          })
      .Resolve();
  return trigger.GetLabel() == 1;
}

bool LetsASummonBeAnsweredInASecondChain(Board& board) {
  Card first = SetTrap(board, opponent, EVENT_SUMMON_SUCCESS);
  Card second = SetTrap(board, opponent, EVENT_SUMMON_SUCCESS);
  bool asked = false;
  second.GetActivateEffect().SetCondition([&asked, first](const Call&) {
    // A Trap stays on the field until its chain has resolved, so finding the first one in the
    // Graveyard means that this question belongs to a later chain.
    asked |= first.IsLocation(LOCATION_GRAVE);
    return false;
  });
  board.Summon(board.Place(me, LOCATION_HAND)).Respond(first).Resolve();
  return asked;
}

bool AllowsOneChainInADamageStepWindow(Board& board) {
  Card first = SetTrap(board, opponent), second = SetTrap(board, opponent);
  auto calculating = [] { return Duel::IsPhase(PHASE_DAMAGE_CAL); };
  bool asked = false;
  first.GetActivateEffect().SetProperty(EFFECT_FLAG_DAMAGE_CAL);
  second.GetActivateEffect().SetProperty(EFFECT_FLAG_DAMAGE_CAL).SetCondition([&](const Call&) {
    asked |= calculating() && first.IsLocation(LOCATION_GRAVE);
    return false;
  });
  board.Attack(board.Place(me, LOCATION_MZONE)).RespondWhen(calculating, first).Resolve();
  // The flag takes a second chain away, so the scene reports that the second Trap was not asked
  // about after the first had resolved.
  return !asked;
}

bool AnswersADestructionBeforeTheDamageStepEnds(Board& board) {
  Card winner = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  Card loser = board.Place(opponent, LOCATION_MZONE, kEffectMonster);
  Effect destroyed = Counting(ForcedTrigger(loser, EVENT_BATTLE_DESTROYED));
  bool earlier = false;
  // Reads the trigger's label as the Damage Step ends: 1 if the destruction has been answered by
  // then, 0 if its trigger is still waiting.
  Watcher(winner, EVENT_DAMAGE_STEP_END)
      .SetOperation([&](const Call&) { earlier = destroyed.GetLabel() == 1; })
      .Register();
  board.Attack(winner, loser).Resolve();
  return earlier;
}

bool DestroysAnEquipSpellWithoutAMonster(Board& board) {
  Card monster = board.Place(me, LOCATION_MZONE);
  Card equip = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_EQUIP});
  aux::AddEquipProcedure(equip);
  board.Activate(equip).Meanwhile([=] { Duel::Destroy(monster, REASON_EFFECT); }).Resolve();
  // The spell ends in the Graveyard in either case, so the place cannot tell the modes apart; the
  // reason for going there can.
  EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE));
  return equip.IsReason(REASON_DESTROY);
}

bool DestroysMonstersOfNoAttack(Board& board) {
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 0});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  board.Attack(mine, theirs).Resolve();
  return !mine.IsOnField() && !theirs.IsOnField();
}

bool LetsAGiftChangePosition(Board& board) {
  Card gift = board.Place(opponent, LOCATION_GRAVE), own = board.Place(me, LOCATION_GRAVE);
  board.SummonByEffect(gift, {.to = me}).Resolve();
  board.SummonByEffect(own).Resolve();
  // Summoned in the same turn from my own Graveyard, this one may not change position in any mode,
  // so a yes for the other is not a freedom that every summoned monster has.
  EXPECT_FALSE(board.CanReposition(own));
  return board.CanReposition(gift);
}

bool RanksATriggerInTheHandWithTheOthers(Board& board) {
  Card hidden = board.Place(me, LOCATION_HAND, kEffectMonster);
  Card seen = board.Place(opponent, LOCATION_MZONE, kEffectMonster);
  OptionalTrigger(hidden, LOCATION_HAND, EVENT_SUMMON_SUCCESS).Register();
  OptionalTrigger(seen, LOCATION_MZONE, EVENT_SUMMON_SUCCESS).Register();
  // The play names the triggers in the order in which the mode offers them, so the flag is read
  // first. With it my card in the hand goes before the opponent's monster; without it the hidden
  // card comes after.
  bool mine_first = Duel::IsDuelType(DUEL_VOSK_SEGOC_NONPUBLIC);
  board.Summon(board.Place(me, LOCATION_HAND))
      .Trigger(mine_first ? hidden : seen)
      .Trigger(mine_first ? seen : hidden)
      .Resolve();
  return mine_first;
}

bool OrdersTriggersByTheirEvents(Board& board) {
  Group cards = board.Fill(me, LOCATION_MZONE, 2, kEffectMonster);
  Card resolved_last;
  for (Card card : cards) {
    ForcedTrigger(card, EVENT_TO_GRAVE)
        .SetOperation([&](const Call& call) { resolved_last = call.Handler(); })
        .Register();
  }
  Play play = board.Do(me, [=](const Call&) {
    // The events come in the reverse of the group's order. What is put on the chain first resolves
    // last: with the flag that is cards[1], whose event was earlier; without it the player
    // chooses, and the play puts cards[0] first.
    Duel::Destroy(cards[1], REASON_EFFECT);
    Duel::BreakEffect();
    Duel::Destroy(cards[0], REASON_EFFECT);
  });
  (Duel::IsDuelType(DUEL_VOSK_SEGOC_FIRSTTRIGGER) ? play : play.First(cards[0])).Resolve();
  return resolved_last == cards[1];
}

TEST(DuelFlags, EachRuleHoldsInTheModesThatHaveIt) {
  struct Rule {
    DuelFlag flag;
    bool (*shows)(Board&);
  };
  const Rule rules[] = {
      {DUEL_NO_MAIN_PHASE_2, HasNoMainPhase2},
      {DUEL_NO_STANDBY_PHASE, HasNoStandbyPhase},
      {DUEL_DRAW_UNTIL_5, RefillsTheHand},
      {DUEL_NO_HAND_LIMIT, KeepsALargeHand},
      {DUEL_UNLIMITED_SUMMONS, AllowsASecondSummon},
      {DUEL_EXTRA_DECK_RITUAL, KeepsRitualsInTheExtraDeck},
      {DUEL_INVERTED_QUICK_PRIORITY, AsksTheOpponentFirst},
      {DUEL_ZARN_OBSOLETE_IGNITION, LetsAnIgnitionEffectAnswerASummon<LOCATION_MZONE>},
      {DUEL_VOSK_FAST_EFFECT_IGNITION, LetsAnIgnitionEffectAnswerASummon<LOCATION_GRAVE>},
      {DUEL_RETURN_TO_DECK_TRIGGERS, TriggersFrom<LOCATION_DECK>},
      {DUEL_TRIGGER_WHEN_PRIVATE_KNOWLEDGE, TriggersFrom<LOCATION_HAND>},
      {DUEL_USE_TRAPS_IN_NEW_CHAIN, LetsASummonBeAnsweredInASecondChain},
      {DUEL_SINGLE_CHAIN_IN_DAMAGE_SUBSTEP, AllowsOneChainInADamageStepWindow},
      {DUEL_6_STEP_BATLLE_STEP, AnswersADestructionBeforeTheDamageStepEnds},
      {DUEL_EQUIP_NOT_SENT_IF_MISSING_TARGET, DestroysAnEquipSpellWithoutAMonster},
      {DUEL_0_ATK_DESTROYED, DestroysMonstersOfNoAttack},
      {DUEL_CAN_REPOS_IF_NON_SUMPLAYER, LetsAGiftChangePosition},
      {DUEL_VOSK_SEGOC_NONPUBLIC, RanksATriggerInTheHandWithTheOthers},
      {DUEL_VOSK_SEGOC_FIRSTTRIGGER, OrdersTriggersByTheirEvents},
  };
  for (const Rule& rule : rules) {
    for (DuelFlag mode : {DUEL_MODE_MR1, DUEL_MODE_MR2, DUEL_MODE_MR3, DUEL_MODE_MR4, DUEL_MODE_MR5,
                          DUEL_MODE_GOAT, DUEL_MODE_SPEED, DUEL_MODE_RUSH}) {
      SCOPED_TRACE(testing::Message() << "rule " << &rule - rules << ", mode " << std::hex << mode);
      Board board({.mode = mode});
      // A mode is a set of flags, and the check goes both ways: the rule must show where the flag
      // is in and must not where it is out.
      EXPECT_EQ(rule.shows(board), (mode & rule.flag) != 0);
    }
  }
}

}  // namespace

namespace {

// Under the rule that lets a Trap answer in a new chain, an attack's declaration is still open
// after the first chain while that attack goes on, and not once an effect has played another battle
// in its place.
TEST(DuelFlags, AnAttackIsAnsweredInALaterChainOnlyWhileItGoesOn) {
  for (bool battles_at_once : {false, true}) {
    SCOPED_TRACE(battles_at_once ? "another battle in its place" : "the attack goes on");
    Board board({.mode = DUEL_MODE_GOAT});
    Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 2000});
    Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    Card first = SetTrap(board, opponent, EVENT_ATTACK_ANNOUNCE);
    // With 2000 against 500, the battle played here sends the other monster to the Graveyard,
    // which is how the end of the test knows that it took place.
    first.GetActivateEffect().SetOperation([=](const Call&) {
      if (battles_at_once) Duel::CalculateDamage(attacker, other);
    });
    Card second = SetTrap(board, opponent, EVENT_ATTACK_ANNOUNCE);
    bool asked_later = false, attacker_known = true;
    second.GetActivateEffect().SetCondition([&](const Call&) {
      // Until the first Trap has gone to the Graveyard, the questions belong to the first chain's
      // window and are not counted.
      if (!first.IsLocation(LOCATION_GRAVE)) return false;
      asked_later = true;
      attacker_known &= Duel::GetAttacker() == attacker;
      return false;
    });
    board.Attack(attacker, target).Respond(first).Resolve();
    EXPECT_EQ(asked_later, !battles_at_once);
    EXPECT_TRUE(attacker_known);
    EXPECT_EQ(other.IsLocation(LOCATION_GRAVE), battles_at_once);
  }
}

}  // namespace
