/*
 * Tests monsters that Special Summon themselves, along with the locks on later Special Summons
 * that many of their effects leave behind. A play is scripted on a Board ahead of Resolve, with
 * offers, choices and triggers in the order they come up, and the cards are read back afterwards.
 * CanActivate asks about conditions without playing, and its optional second argument picks one of
 * the card's effects. A lock is checked by trying a summon it forbids and finding the card where
 * it was. Two EndTurn calls lead back to the same player's next turn.
 */
#include "board.h"

namespace {

// The Token made by kTokenGiver has no constant here; the tests expect it under kTokenGiver + 1.
constexpr Passcode kBanishingSummoner = 15033525, kDefendingTuner = 17315396, kPartner = 78552773,
                   kFairyHerald = 12500059, kTwinDragon = 18294799, kDarkTributer = 12766474,
                   kFieldMachine = 22106558, kReturningSummoner = 22382087, kTokenGiver = 22404675,
                   kTributingSummoner = 23099524;

// Fills the rest of the player's Main Monster Zones with plain monsters.
void FillMainZones(Board& board, Player player) {
  while (Duel::GetLocationCount(player, LOCATION_MZONE) > 0) board.Place(player, LOCATION_MZONE);
}

// The position matters to callers that count face-up Traps, so it is always passed, even for a
// card in the Deck or the Graveyard.
Card ContinuousTrap(Board& board, Player player, Location location, Position position) {
  return board.Place(player, location, {.type = TYPE_TRAP | TYPE_CONTINUOUS},
                     {.position = position});
}

// With every Main Monster Zone taken, the effect can be used only because the Tribute is paid as a
// cost and frees a zone.
TEST(LockedSelfSummons, TributingSummonerTributesFromAFullFieldOncePerTurnPerName) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kTributingSummoner);
  Card second = board.Place(me, LOCATION_HAND, kTributingSummoner);
  Card fodder = board.Place(me, LOCATION_MZONE);
  FillMainZones(board, me);
  board.Activate(first).Choose({fodder}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE));
  // The field is again full of monsters like the one just Tributed, so it is the limit per name
  // that stops the second copy, not a missing Tribute.
  EXPECT_FALSE(board.CanActivate(second, 0));
  // One EndTurn passes to the opponent, the second comes back to the player.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(second, 0));
}

TEST(LockedSelfSummons, TributingSummonerGainsForFaceUpContinuousTrapsAnywhere) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kTributingSummoner);
  ContinuousTrap(board, me, LOCATION_SZONE, POS_FACEUP);
  ContinuousTrap(board, opponent, LOCATION_SZONE, POS_FACEUP);
  ContinuousTrap(board, opponent, LOCATION_GRAVE, POS_FACEUP);
  ContinuousTrap(board, me, LOCATION_SZONE, POS_FACEDOWN);  // not counted
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP});     // not Continuous
  // Three Traps count, for 300 each: one on either field and one in the opponent's Graveyard.
  EXPECT_EQ(c.GetAttack(), 1800 + 900);
}

TEST(LockedSelfSummons, TributingSummonerSearchesForAFairyFiendOrReptileThenLocks) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kTributingSummoner);
  Card fiend = board.Place(me, LOCATION_MZONE, {.race = RACE_FIEND});
  Card fairy = board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY});
  // The Warrior must be missing from the offered Tributes, which do include the summoner itself.
  board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR});
  Card trap = ContinuousTrap(board, me, LOCATION_DECK, POS_FACEDOWN);
  // A Trap that is not Continuous is no target of the search, so just one card can be found and no
  // choice is scripted for it.
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  Card later = board.Place(me, LOCATION_HAND, {.level = 1});
  board.Activate(c, 1).Offering({c, fiend, fairy}).Choose({fiend}).Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(trap, opponent));
  // The search took the only Continuous Trap, so another is added. Without it the effect would be
  // refused for an empty Deck and the limit would not be tested.
  ContinuousTrap(board, me, LOCATION_DECK, POS_FACEDOWN);
  EXPECT_FALSE(board.CanActivate(c, 1));  // once per turn, with a Fairy still there
  board.SummonByEffect(later).Resolve();
  EXPECT_TRUE(later.IsLocation(LOCATION_HAND));
}

// The Trap leaves the Deck after the activation, so nothing is found at resolution. The lock must
// come all the same, and without the summoner on the field, as it was Tributed for its own cost.
TEST(LockedSelfSummons, TributingSummonerLocksEvenWhenTheSearchFindsNothingAnyMore) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kTributingSummoner);
  Card trap = ContinuousTrap(board, me, LOCATION_DECK, POS_FACEDOWN);
  Card later = board.Place(me, LOCATION_HAND, {.level = 1});
  board.Activate(c, 1)
      .Choose({c})
      .Meanwhile([&] { Duel::SendtoGrave(trap, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  board.SummonByEffect(later).Resolve();
  EXPECT_TRUE(later.IsLocation(LOCATION_HAND));
}

// Both rows use the same Level 6 monster and differ only in how it was summoned. The field is
// full, so the effect also relies on the returned monster to free a zone.
TEST(LockedSelfSummons, ReturningSummonerNeedsATributeSummonedMonster) {
  for (auto [summoned, offered] :
       {std::pair(SUMMON_TYPE_TRIBUTE, true), {SUMMON_TYPE_NORMAL, false}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kReturningSummoner);
    board.Place(me, LOCATION_MZONE, {.level = 6}, {.summoned = summoned});
    FillMainZones(board, me);
    EXPECT_EQ(board.CanActivate(c), offered);
  }
}

TEST(LockedSelfSummons, ReturningSummonerIsNotOfferedToALockedPlayer) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kReturningSummoner);
  board.Place(me, LOCATION_MZONE, {.level = 6}, {.summoned = SUMMON_TYPE_TRIBUTE});
  // The predicate returns true for monsters that may not be summoned, so this one shuts out
  // everything. The board would otherwise allow the effect, having a Tribute Summoned monster and
  // free zones.
  board.Do(me, [](const Call& call) { step::LockSpecialSummons(call, [](Card) { return true; }); })
      .Resolve();
  EXPECT_FALSE(board.CanActivate(c));
}

TEST(LockedSelfSummons, ReturningSummonerLocksTheExtraDeckOncePerTurnPerName) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kReturningSummoner);
  Card second = board.Place(me, LOCATION_HAND, kReturningSummoner);
  Card big = board.Place(me, LOCATION_MZONE, {.level = 6}, {.summoned = SUMMON_TYPE_TRIBUTE});
  // A second Tribute Summoned monster stays behind for the second copy to return, so that copy is
  // refused because of the limit and not for lack of a target.
  board.Place(me, LOCATION_MZONE, {.level = 6}, {.summoned = SUMMON_TYPE_TRIBUTE});
  FillMainZones(board, me);
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
  Card plain = board.Place(me, LOCATION_HAND);
  board.Activate(first).Choose({big}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(big.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanActivate(second));
  // Clears the full field. The Fusion Monster must be held back by the lock and not by a lack of
  // zones.
  Duel::SendtoGrave(Duel::GetFieldGroup(me, LOCATION_MZONE), REASON_RULE);
  board.SummonByEffect(fusion).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
  // The lock covers the Extra Deck only; a monster from the hand still gets through.
  board.SummonByEffect(plain).Resolve();
  EXPECT_TRUE(plain.IsLocation(LOCATION_MZONE));
}

// A Level 5 monster takes one Tribute, which is what sets off the search. It asks for exactly 800
// ATK and 1000 DEF and for another name, so one card of the three in the Deck qualifies.
TEST(LockedSelfSummons, ReturningSummonerTributedForASummonMaySearch) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kReturningSummoner);
  Card wanted = board.Place(me, LOCATION_DECK, {.attack = 800, .defense = 1000});
  board.Place(me, LOCATION_DECK, {.attack = 800, .defense = 1100});  // one off
  board.Place(me, LOCATION_DECK, kReturningSummoner);                // this name
  Card big = board.Place(me, LOCATION_HAND, {.level = 5});
  board.Summon(big).Choose({c}).Trigger(c).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(wanted, opponent));
}

TEST(LockedSelfSummons, ReturningSummonerSearchesOncePerTurnPerName) {
  Board board;
  Card a = board.Place(me, LOCATION_MZONE, kReturningSummoner);
  Card b = board.Place(me, LOCATION_MZONE, kReturningSummoner);
  // Two matching cards, so that a second search would have something to find if it were offered.
  for (int i = 0; i < 2; ++i) board.Place(me, LOCATION_DECK, {.attack = 800, .defense = 1000});
  // Level 7 takes two Tributes, which sends both copies away for the same summon. Only one of them
  // may search.
  Card big = board.Place(me, LOCATION_HAND, {.level = 7});
  board.Summon(big).Choose({a, b}).Trigger(a).ChooseAny().Resolve();
  // The Level 7 monster has left the hand, so the one card there is the one found by the single
  // search.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

TEST(LockedSelfSummons, ReturningSummonerSearchIsOptionalAndOnlyForASummon) {
  {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kReturningSummoner);
    Card wanted = board.Place(me, LOCATION_DECK, {.attack = 800, .defense = 1000});
    Card big = board.Place(me, LOCATION_HAND, {.level = 5});
    board.Summon(big).Choose({c}).Decline(c).Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
  }
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kReturningSummoner);
  Card wanted = board.Place(me, LOCATION_DECK, {.attack = 800, .defense = 1000});
  // A Tribute that is not made for a summon. No Trigger or Decline is scripted, because nothing
  // should be offered.
  board.Tribute(me, c).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
}

// The summoner lies in the Graveyard beside the monsters it banishes and does not count as one of
// them: exactly three others are there to pay.
TEST(LockedSelfSummons, BanishingSummonerRisesFromTheGraveyardThenLocksEverySummon) {
  Board board;
  Card c = board.Place(me, LOCATION_GRAVE, kBanishingSummoner);
  Card second = board.Place(me, LOCATION_HAND, kBanishingSummoner);
  Card field = board.Place(me, LOCATION_MZONE);  // only Graveyard monsters pay
  Group paid(std::vector<Card>{board.Place(me, LOCATION_GRAVE), board.Place(me, LOCATION_GRAVE),
                               board.Place(me, LOCATION_GRAVE)});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});  // not a monster
  Card later = board.Place(me, LOCATION_HAND, {.level = 1});
  board.Activate(c, 0).Choose(paid).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(field.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(paid.FilterCount([](Card m) { return m.IsLocation(LOCATION_REMOVED); }), 3);
  EXPECT_FALSE(board.CanActivate(second, 0));
  // Unlike the Returning summoner's, this lock also holds back a monster in the hand.
  board.SummonByEffect(later).Resolve();
  EXPECT_TRUE(later.IsLocation(LOCATION_HAND));
}

// The summoner is sent from the hand to the Graveyard while its effect waits, so there is nothing
// left to summon. The lock must not depend on the summon having worked.
TEST(LockedSelfSummons, BanishingSummonerLocksEvenWhenItsSummonFails) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kBanishingSummoner);
  // Exactly the three monsters the cost needs, so no choice has to be scripted.
  for (int i = 0; i < 3; ++i) board.Place(me, LOCATION_GRAVE);
  Card later = board.Place(me, LOCATION_HAND, {.level = 1});
  board.Activate(c, 0).Meanwhile([&] { Duel::SendtoGrave(c, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));
  board.SummonByEffect(later).Resolve();
  EXPECT_TRUE(later.IsLocation(LOCATION_HAND));
}

// The first board has two monsters and a Spell in the Graveyard, which makes three cards but only
// two that can pay. The second can pay in full and fails for want of a zone.
TEST(LockedSelfSummons, BanishingSummonerNeedsThreeOthersAndRoom) {
  {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kBanishingSummoner);
    for (int i = 0; i < 2; ++i) board.Place(me, LOCATION_GRAVE);
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});  // not a monster
    EXPECT_FALSE(board.CanActivate(c, 0));
  }
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kBanishingSummoner);
  for (int i = 0; i < 3; ++i) board.Place(me, LOCATION_GRAVE);
  FillMainZones(board, me);
  EXPECT_FALSE(board.CanActivate(c, 0));  // Graveyard monsters free no zone
}

TEST(LockedSelfSummons, BanishingSummonerBurnsForEachMonsterSentInMainPhaseOne) {
  // Played from the opponent's side, to show that the damage goes to the other player of whoever
  // controls the summoner and not to a fixed one.
  Board board({.turn_player = opponent});
  Card c = board.Place(opponent, LOCATION_MZONE, kBanishingSummoner);
  Card a = board.Place(opponent, LOCATION_MZONE), b = board.Place(opponent, LOCATION_MZONE);
  board.Activate(c, 1).Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE) && b.IsLocation(LOCATION_GRAVE));
  // Two monsters sent at 500 each.
  EXPECT_EQ(Duel::GetLP(me), 8000 - 1000);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  // Gives the effect another monster to send, so the refusal that follows is due to the limit.
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(c, 1));
}

TEST(LockedSelfSummons, BanishingSummonerBurnsOnlyInMainPhaseOneAndWithOthers) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kBanishingSummoner);
  // Alone on the field, the summoner has nothing to send.
  EXPECT_FALSE(board.CanActivate(c, 1));
  // From here on there is a monster to send, which leaves Main Phase 2 as the reason for the
  // second refusal.
  board.Place(me, LOCATION_MZONE);
  board.ToBattlePhase().Resolve();
  board.ToMainPhase2().Resolve();
  EXPECT_FALSE(board.CanActivate(c, 1));
}

TEST(LockedSelfSummons, FieldMachineShiftsTheLevelOfAnotherBattlingMachine) {
  struct Case {
    Race race;
    int level;
    // lower picks between the two options when both exist. It has no say in the rows where nothing
    // is offered or the Level is 1.
    bool offered, lower;
    int expected;
  };
  for (auto [race, level, offered, lower, expected] : {Case{RACE_MACHINE, 4, true, true, 3},
                                                       {RACE_MACHINE, 4, true, false, 5},
                                                       {RACE_MACHINE, 2, true, true, 1},
                                                       {RACE_MACHINE, 1, true, false, 2},
                                                       {RACE_WARRIOR, 4, false, false, 4}}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kFieldMachine);
    Card attacker = board.Place(me, LOCATION_MZONE, {.race = race, .level = level});
    // An attack into 5000 DEF does not destroy the attacker, and the defender has no ATK, so the
    // attacker's Level can be read on the field after the battle.
    Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 5000},
                                {.position = POS_FACEUP_DEFENSE});
    if (!offered) {
      // A Warrior brings no offer, so no trigger is scripted and the Level stays at 4.
      board.Attack(attacker, defender).Resolve();
    } else if (level == 1) {
      // A Level 1 monster cannot go lower, so raising is the only choice, no option is asked for,
      // and 1 becomes 2.
      board.Attack(attacker, defender).Trigger(c).Resolve();
    } else {
      // Option 0 raises the Level by one and option 1 lowers it: 4 becomes 5 or 3, and 2 becomes
      // 1.
      board.Attack(attacker, defender).Trigger(c).Option(lower ? 1 : 0).Resolve();
    }
    EXPECT_EQ(attacker.GetLevel(), expected);
  }
}

// The attacker is placed without a Level and reads 4. That must still hold after the offer is
// declined, and also when the opponent takes control of it before the effect resolves.
TEST(LockedSelfSummons, FieldMachineLevelShiftIsOptionalAndNeedsTheMonsterStillYours) {
  {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kFieldMachine);
    Card attacker = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
    board.Attack(attacker).Decline(c).Resolve();
    EXPECT_EQ(attacker.GetLevel(), 4);
  }
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kFieldMachine);
  Card attacker = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
  board.Attack(attacker)
      .Trigger(c)
      .Meanwhile([&] { Duel::GetControl(attacker, opponent); })
      .Resolve();
  EXPECT_EQ(attacker.GetLevel(), 4);
}

// A card in either player's Field Zone is enough; here it is the opponent's. With both Field Zones
// empty the effect is refused.
TEST(LockedSelfSummons, FieldMachineSummonsItselfWhileAFieldZoneIsTaken) {
  {
    Board board;
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kFieldMachine), 1));
  }
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kFieldMachine);
  Card second = board.Place(me, LOCATION_HAND, kFieldMachine);
  board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  board.Activate(first, 1).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  // The Field Spell is still there and zones are free, so only the limit per name stands in the
  // way.
  EXPECT_FALSE(board.CanActivate(second, 1));
}

TEST(LockedSelfSummons, FieldMachineTradesAFaceUpSpellForAWindMachineThenLocks) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kFieldMachine);
  Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                           {.position = POS_FACEUP});
  // These two Spells must not be offered as the price: one is face-down, the other belongs to the
  // opponent.
  board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
              {.position = POS_FACEDOWN});
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
              {.position = POS_FACEUP});
  Card wanted = board.Place(me, LOCATION_DECK,
                            {.attribute = ATTRIBUTE_WIND, .race = RACE_MACHINE, .attack = 0});
  // Each of the three decoys misses one condition of the search: 100 ATK and not 0, a Warrior, or
  // EARTH.
  board.Place(me, LOCATION_DECK,
              {.attribute = ATTRIBUTE_WIND, .race = RACE_MACHINE, .attack = 100});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WIND, .race = RACE_WARRIOR, .attack = 0});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_EARTH, .race = RACE_MACHINE, .attack = 0});
  Card other = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
  Card machine =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT, .race = RACE_MACHINE});
  // The first pair of Offering and Choose is for the Spell given up, the second for the card taken
  // from the Deck.
  board.Activate(c, 2)
      .Offering({spell})
      .Choose({spell})
      .Offering({wanted})
      .Choose({wanted})
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(wanted, opponent));
  // Puts back what the effect used, a face-up Spell and a card to find, before asking for it
  // again.
  board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, {.position = POS_FACEUP});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WIND, .race = RACE_MACHINE, .attack = 0});
  EXPECT_FALSE(board.CanActivate(c, 2));  // once per turn
  board.SummonByEffect(other).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_EXTRA));
  // The lock spares Machines: this Fusion Monster differs from the one just held back only by its
  // race.
  board.SummonByEffect(machine).Resolve();
  EXPECT_TRUE(machine.IsLocation(LOCATION_MZONE));
}

// The searches of the Tributing summoner and the Field Machine show what they find even when it
// does not stay in the hand.
TEST(LockedSelfSummons, SearchesShowWhatTheyFind) {
  {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kTributingSummoner);
    Card fiend = board.Place(me, LOCATION_MZONE, {.race = RACE_FIEND});
    Card trap = ContinuousTrap(board, me, LOCATION_DECK, POS_FACEDOWN);
    // Makes the Trap end up banished when it would go to the hand. The search must show it to the
    // opponent even so.
    DivertFromHand(trap);
    board.Activate(c, 1).Choose({fiend}).Resolve();
    EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(board.WasShown(trap, opponent));
  }
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kFieldMachine);
  Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                           {.position = POS_FACEUP});
  Card wanted = board.Place(me, LOCATION_DECK,
                            {.attribute = ATTRIBUTE_WIND, .race = RACE_MACHINE, .attack = 0});
  DivertFromHand(wanted);
  // Just one card in the Deck can be found, so the Spell is the only choice scripted.
  board.Activate(c, 2).Choose({spell}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(board.WasShown(wanted, opponent));
}

// The Spell goes back to the hand before the effect resolves. Nothing is then searched, yet the
// lock applies and the effect counts as used for the turn.
TEST(LockedSelfSummons, FieldMachineLocksEvenWhenItsTargetIsGone) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kFieldMachine);
  Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                           {.position = POS_FACEUP});
  Card wanted = board.Place(me, LOCATION_DECK,
                            {.attribute = ATTRIBUTE_WIND, .race = RACE_MACHINE, .attack = 0});
  Card other = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
  board.Activate(c, 2).Meanwhile([&] { Duel::SendtoHand(spell, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
  board.SummonByEffect(other).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_EXTRA));
  EXPECT_FALSE(board.CanActivate(c, 2));
}

// What the searches and the partner's possible summon declare names no player: played by the
// opponent, whose player number is not 0.
TEST(LockedSelfSummons, SearchesAndThePartnersSummonAreDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card c = board.Place(opponent, LOCATION_MZONE, kReturningSummoner);
    board.Place(opponent, LOCATION_DECK, {.attack = 800, .defense = 1000});
    Card big = board.Place(opponent, LOCATION_HAND, {.level = 5});
    // The declaration is inspected after the trigger has gone on the chain and before it resolves.
    // The leading 1 passed to ExpectDeclaredFrom is the chain link.
    board.Summon(big)
        .Choose({c})
        .Trigger(c)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card c = board.Place(opponent, LOCATION_MZONE, kFieldMachine);
    board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                {.position = POS_FACEUP});
    board.Place(opponent, LOCATION_DECK,
                {.attribute = ATTRIBUTE_WIND, .race = RACE_MACHINE, .attack = 0});
    board.Activate(c, 2)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card c = board.Place(opponent, LOCATION_MZONE, kTributingSummoner);
    Card fairy = board.Place(opponent, LOCATION_MZONE, {.race = RACE_FAIRY});
    ContinuousTrap(board, opponent, LOCATION_DECK, POS_FACEDOWN);
    board.Activate(c, 1)
        .Choose({fairy})
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  Board board({.turn_player = opponent});
  Card c = board.Place(opponent, LOCATION_HAND, kDefendingTuner);
  board.Place(opponent, LOCATION_HAND);
  board.Activate(c)
      .Inspect([] {
        // Bringing the partner is optional, so it is declared as a possible operation and has to
        // be read with this call and not among the certain ones.
        std::optional<OperationInfo> partner =
            Duel::GetPossibleOperationInfo(1, CATEGORY_SPECIAL_SUMMON);
        // ASSERT and not EXPECT, since reading an empty optional below would be undefined. It ends
        // only this lambda, which it may do because the lambda returns nothing.
        ASSERT_TRUE(partner.has_value());
        // Hand and Deck are declared together as one mask, as the partner may come from either.
        EXPECT_EQ(std::tuple(partner->count, partner->player, partner->places()),
                  std::tuple(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
      })
      .Resolve();
}

TEST(LockedSelfSummons, DefendingTunerDiscardsAndMayBringItsPartner) {
  for (bool yes : {true, false}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kDefendingTuner);
    // The only other card in the hand, so it is discarded without a scripted choice.
    Card discarded = board.Place(me, LOCATION_HAND);
    Card partner = board.Place(me, LOCATION_DECK, kPartner);
    Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
    Card synchro = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO | TYPE_EFFECT});
    if (yes) {
      board.Activate(c).Yes().Resolve();
    } else {
      board.Activate(c).No().Resolve();
    }
    EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE) && discarded.IsReason(REASON_DISCARD));
    EXPECT_TRUE(c.IsPosition(POS_FACEUP_DEFENSE));
    EXPECT_EQ(partner.IsLocation(LOCATION_MZONE), yes);
    // The partner arrives in Attack Position while the Tuner itself goes to Defense. When the
    // answer is No the partner stays in the Deck and both checks on it are false.
    EXPECT_EQ(partner.IsPosition(POS_FACEUP_ATTACK), yes);
    // The lock comes with either answer. It holds back the Fusion Monster and lets the Synchro
    // Monster through.
    board.SummonByEffect(fusion).Resolve();
    EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
    board.SummonByEffect(synchro).Resolve();
    EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
  }
}

// Four monsters and the Tuner make five, so no zone is left for the partner. No Yes or No is
// scripted, because the question must not come up.
TEST(LockedSelfSummons, DefendingTunerAsksNothingWithoutRoomForThePartner) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kDefendingTuner);
  Card discarded = board.Place(me, LOCATION_HAND);
  Card partner = board.Place(me, LOCATION_HAND, kPartner);
  for (int i = 0; i < 4; ++i) board.Place(me, LOCATION_MZONE);
  // The partner is in the hand as well and could be discarded, so the discard has to be named.
  board.Activate(c).Choose({discarded}).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(partner.IsLocation(LOCATION_HAND));
}

// An earlier Synchro Summon leaves the effect open and an earlier Fusion Summon closes it: the
// restriction looks back over the turn as well as ahead.
TEST(LockedSelfSummons, DefendingTunerIsGatedByExtraDeckSummonsAndOncePerTurnPerName) {
  for (auto [type, offered] : {std::pair(TYPE_SYNCHRO, true), {TYPE_FUSION, false}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kDefendingTuner);
    board.Place(me, LOCATION_HAND);
    board.SummonByEffect(board.Place(me, LOCATION_EXTRA, {.type = type | TYPE_EFFECT})).Resolve();
    EXPECT_EQ(board.CanActivate(c), offered);
  }
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kDefendingTuner);
  Card second = board.Place(me, LOCATION_HAND, kDefendingTuner);
  Card discarded = board.Place(me, LOCATION_HAND);
  board.Activate(first).Choose({discarded}).Resolve();
  board.Place(me, LOCATION_HAND);  // something to discard again
  EXPECT_FALSE(board.CanActivate(second));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(second));
}

// One effect summons two monsters: the card itself to its player's field and a Token to the
// opponent's.
TEST(LockedSelfSummons, TokenGiverSummonsItselfAndGivesTheOpponentATokenThenLocks) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kTokenGiver);
  Card second = board.Place(me, LOCATION_HAND, kTokenGiver);
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
  Card plain = board.Place(me, LOCATION_HAND);
  board.Activate(first).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  // The lock can also be read on the Extra Deck card itself, through this marker effect, before a
  // summon is tried.
  EXPECT_TRUE(fusion.IsHasEffect(CARD_CLOCK_LIZARD));
  Group tokens = Duel::GetFieldGroup(opponent, LOCATION_MZONE);
  // Stops the test here if there is no Token, as the checks below need the first card of the
  // group.
  ASSERT_EQ(tokens.size(), 1u);
  Card token = tokens.GetFirst();
  EXPECT_TRUE(token.IsCode(kTokenGiver + 1) && token.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_EQ(token.GetAttack(), 800);
  EXPECT_EQ(token.GetDefense(), 1000);
  // Each field holds a single monster at this point, so there is room for both summons and the
  // limit is what refuses.
  EXPECT_FALSE(board.CanActivate(second));
  board.SummonByEffect(fusion).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
  // The lock is for the Extra Deck alone, so a plain monster can still be summoned from the hand.
  board.SummonByEffect(plain).Resolve();
  EXPECT_TRUE(plain.IsLocation(LOCATION_MZONE));
}

TEST(LockedSelfSummons, TokenGiverNeedsAZoneOnEachSideAndLeaveToSummonTheToken) {
  {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kTokenGiver);
    // Only the opponent's side is filled. The player has room, but the Token would have nowhere to
    // go.
    FillMainZones(board, opponent);
    EXPECT_FALSE(board.CanActivate(c));
  }
  // The Token is LIGHT, so a lock on LIGHT monsters must stop the effect before it starts, while
  // one on WIND monsters leaves it alone.
  for (auto [attribute, offered] : {std::pair(ATTRIBUTE_LIGHT, false), {ATTRIBUTE_WIND, true}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kTokenGiver);
    board
        .Do(me,
            [attribute](const Call& call) {
              step::LockSpecialSummons(call,
                                       [attribute](Card m) { return m.IsAttribute(attribute); });
            })
        .Resolve();
    EXPECT_EQ(board.CanActivate(c), offered);
  }
  // Under a lock that lets the player summon only this card and a Token of exactly its data.
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kTokenGiver);
  board
      .Do(me,
          [](const Call& call) {
            // True means forbidden, so the negations let through just two things: the card itself,
            // and a Token that is LIGHT, Thunder, Level 1 with 800 ATK and 1000 DEF. If the effect
            // asked about a Token that differed in one of these, it would be refused.
            step::LockSpecialSummons(call, [](Card m) {
              return !m.IsCode(kTokenGiver) &&
                     !(m.IsCode(kTokenGiver + 1) && m.IsType(TYPE_TOKEN) &&
                       m.IsRace(RACE_THUNDER) && m.IsAttribute(ATTRIBUTE_LIGHT) && m.IsLevel(1) &&
                       m.IsAttack(800) && m.IsDefense(1000));
            });
          })
      .Resolve();
  EXPECT_TRUE(board.CanActivate(c));
}

// Two ways to end up without a Token: the card leaves the hand before it can be summoned, or the
// opponent's field fills up meanwhile. In the second the card itself still arrives. The lock
// follows in both.
TEST(LockedSelfSummons, TokenGiverGivesNoTokenUnlessItArrivedAndStillLocks) {
  for (bool own_summon_fails : {true, false}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kTokenGiver);
    Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
    board.Activate(c)
        .Meanwhile([&] {
          if (own_summon_fails) {
            Duel::SendtoGrave(c, REASON_EFFECT);
          } else {
            FillMainZones(board, opponent);
          }
        })
        .Resolve();
    EXPECT_EQ(c.IsLocation(LOCATION_MZONE), !own_summon_fails);
    // Counts Tokens only, because in the second case the opponent's field is full of ordinary
    // monsters.
    EXPECT_EQ(Duel::GetMatchingGroupCount(
                  Own(opponent, LOCATION_MZONE).Where([](Card m) { return m.IsType(TYPE_TOKEN); })),
              0);
    board.SummonByEffect(fusion).Resolve();
    EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
  }
}

// The Token goes to the opponent's field, so one zone of the player's own is room enough; the
// one-at-a-time rule forbids the pair.
TEST(LockedSelfSummons, TokenGiverNeedsOneZoneOfItsOwnAndNoOneAtATimeRule) {
  for (bool one_at_a_time : {false, true}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kTokenGiver);
    while (Duel::GetLocationCount(me, LOCATION_MZONE) > 1) board.Place(me, LOCATION_MZONE);
    // Puts the one-at-a-time rule on the player. The effect has two monsters to summon, so it is
    // refused outright.
    if (one_at_a_time) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    // An ASSERT, since activating the card makes no sense if this condition is wrong.
    ASSERT_EQ(board.CanActivate(c), !one_at_a_time);
    if (one_at_a_time) continue;
    board.Activate(c).Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 1);
  }
}

// Level 5 and Level 6 monsters take one Tribute each. The first uses up the normal summon of the
// turn and Tributes the card; the second is possible only through the extra summon that this
// grants.
TEST(LockedSelfSummons, TokenGiverTributedForASummonGrantsAnotherTributeSummon) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kTokenGiver);
  Card fodder = board.Place(me, LOCATION_MZONE);
  Card big = board.Place(me, LOCATION_HAND, {.level = 5});
  Card bigger = board.Place(me, LOCATION_HAND, {.level = 6});
  Card small = board.Place(me, LOCATION_HAND, {.level = 4});
  board.Summon(big).Choose({c}).Trigger(c).Resolve();
  EXPECT_FALSE(board.CanSummon(small));  // the added summon needs Tributes
  board.Summon(bigger).Choose({fodder}).Resolve();
  EXPECT_TRUE(bigger.IsLocation(LOCATION_MZONE));
}

// Three cases that grant nothing: the offer is declined, the Tribute is not for a summon, or the
// summon takes place in the opponent's turn. The last two script no answer, since no offer is
// expected.
TEST(LockedSelfSummons, TokenGiverGrantIsOptionalAndOnlyForASummonInYourTurn) {
  {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kTokenGiver);
    board.Place(me, LOCATION_MZONE);
    Card big = board.Place(me, LOCATION_HAND, {.level = 5});
    Card bigger = board.Place(me, LOCATION_HAND, {.level = 6});
    board.Summon(big).Choose({c}).Decline(c).Resolve();
    EXPECT_FALSE(board.CanSummon(bigger));
  }
  {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kTokenGiver);
    board.Tribute(me, c).Resolve();
    EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE));  // not offered: no summon
  }
  Board board({.turn_player = opponent});
  Card c = board.Place(me, LOCATION_MZONE, kTokenGiver);
  Card big = board.Place(me, LOCATION_HAND, {.level = 5});
  // The summon is made from inside an effect, because the player has no normal summon of their own
  // in the opponent's turn.
  board.Do(me, [&](const Call&) { Duel::Summon(me, big); }).Choose({c}).Resolve();
  EXPECT_TRUE(big.IsLocation(LOCATION_MZONE));  // in the opponent's turn it is not offered
}

TEST(LockedSelfSummons, DarkTributerGainsForEachDarkTributeAndBindsToDark) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kDarkTributer);
  Card second = board.Place(me, LOCATION_HAND, kDarkTributer);
  Group dark(std::vector<Card>{board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK}),
                               board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK})});
  Card light = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
  // A third DARK monster that is not Tributed. It remains for the second copy, whose refusal below
  // is then due to the limit.
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
  // Fills the player's own field, so the summon depends on the zones freed by its Tributes.
  FillMainZones(board, me);
  FillMainZones(board, opponent);  // only the player's own zones count
  Card earth = board.Place(me, LOCATION_HAND, {.level = 1});
  board.Activate(first).Choose(dark).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(light.IsLocation(LOCATION_MZONE));
  // Two DARK Tributes at 500 each.
  EXPECT_EQ(first.GetAttack(), 1500 + 1000);
  EXPECT_TRUE(static_cast<bool>(Duel::IsPlayerAffectedByEffect(me, EFFECT_CANNOT_SPECIAL_SUMMON)));
  EXPECT_FALSE(board.CanActivate(second));
  // Five monsters less two Tributes plus the summoned one leave a zone free, so it is the lock
  // that keeps this monster in the hand.
  board.SummonByEffect(earth).Resolve();
  EXPECT_TRUE(earth.IsLocation(LOCATION_HAND));
}

// The first loop varies the attribute of the Tribute, the second that of a monster Special
// Summoned earlier in the turn. Only DARK is accepted in either place.
TEST(LockedSelfSummons, DarkTributerNeedsDarkTributesAndNoOtherSummonBefore) {
  for (auto [attribute, offered] : {std::pair(ATTRIBUTE_DARK, true), {ATTRIBUTE_LIGHT, false}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kDarkTributer);
    board.Place(me, LOCATION_MZONE, {.attribute = attribute});
    EXPECT_EQ(board.CanActivate(c), offered);
  }
  for (auto [attribute, offered] : {std::pair(ATTRIBUTE_DARK, true), {ATTRIBUTE_LIGHT, false}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kDarkTributer);
    board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
    board.SummonByEffect(board.Place(me, LOCATION_HAND, {.attribute = attribute})).Resolve();
    EXPECT_EQ(board.CanActivate(c), offered);
  }
}

TEST(LockedSelfSummons, DarkTributerSummonedMayTakeBackAHighLevelDark) {
  for (bool take : {true, false}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kDarkTributer);
    // The one valid target. The decoys below it miss by one Level or by attribute.
    Card wanted = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK, .level = 5});
    board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK, .level = 4});
    board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT, .level = 5});
    if (take) {
      board.SummonByEffect(c).Trigger(c).Offering({wanted}).Choose({wanted}).Resolve();
    } else {
      board.SummonByEffect(c).Decline(c).Resolve();
    }
    EXPECT_EQ(wanted.IsLocation(LOCATION_HAND), take);
    // The lock belongs to this effect and not to the summon, so declining it leaves the player
    // free.
    EXPECT_EQ(static_cast<bool>(Duel::IsPlayerAffectedByEffect(me, EFFECT_CANNOT_SPECIAL_SUMMON)),
              take);
  }
}

TEST(LockedSelfSummons, DarkTributerTakesBackOncePerTurnPerName) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kDarkTributer);
  Card second = board.Place(me, LOCATION_HAND, kDarkTributer);
  Card taken = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK, .level = 5});
  // A second valid target, left so that another offer would have something to take.
  Card left = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK, .level = 6});
  board.SummonByEffect(first).Trigger(first).Choose({taken}).Resolve();
  // The second copy can be summoned in spite of the first one's lock, as it is DARK itself. No
  // trigger is scripted for it.
  board.SummonByEffect(second).Resolve();  // not offered again
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(left.IsLocation(LOCATION_GRAVE));
}

TEST(LockedSelfSummons, DarkTributerTakesBackNothingAfterAnotherSummon) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kDarkTributer);
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK, .level = 5});
  // The monster summoned here is not DARK, which is enough to close the effect for the rest of the
  // turn, although a valid target waits in the Graveyard.
  board.SummonByEffect(board.Place(me, LOCATION_HAND)).Resolve();
  board.SummonByEffect(c).Resolve();  // not offered
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
}

TEST(LockedSelfSummons, TwinDragonBringsANegatedLevelEightDragonInDefense) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kTwinDragon);
  Card second = board.Place(me, LOCATION_HAND, kTwinDragon);
  // An Effect Monster, as its negation is checked below. The cards after it each fail one
  // condition: Level 7, WIND, Wyrm, or the Twin Dragon's own name.
  Card wanted = board.Place(
      me, LOCATION_DECK,
      {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_DARK, .race = RACE_DRAGON, .level = 8});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK, .race = RACE_DRAGON, .level = 7});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WIND, .race = RACE_DRAGON, .level = 8});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK, .race = RACE_WYRM, .level = 8});
  board.Place(me, LOCATION_DECK, kTwinDragon);
  Card fusion =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT, .race = RACE_DRAGON});
  Card xyz = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ | TYPE_EFFECT, .race = RACE_DRAGON});
  board.Activate(first)
      .Inspect([] {
        // Two cards are declared from hand and Deck together, the Twin Dragon itself and the
        // Dragon it brings.
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 2, PLAYER_0, LOCATION_HAND | LOCATION_DECK);
      })
      .Offering({wanted})
      .Choose({wanted})
      .Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE) && wanted.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(wanted.IsDisabled());
  EXPECT_FALSE(board.CanActivate(second));
  // Both Extra Deck monsters are Dragons, so it is their kind that decides: the lock stops the
  // Fusion Monster and spares the Xyz Monster.
  board.SummonByEffect(fusion).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
  board.SummonByEffect(xyz).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_MZONE));
}

// A second copy, with room for the pair, a strong opponent and a Dragon left, waits for the next
// turn of its player.
TEST(LockedSelfSummons, TwinDragonOncePerTurnPerNameWithRoomForThePairAlone) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kTwinDragon);
  Card second = board.Place(me, LOCATION_HAND, kTwinDragon);
  // The player has a monster too, so the condition must be met by this 2000 ATK one. It stays on
  // the field and keeps the condition true for the second copy.
  board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Place(me, LOCATION_MZONE);
  board.Fill(me, LOCATION_DECK, 3, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_DRAGON, .level = 8});
  board.Activate(first).ChooseAny(1).Resolve();
  // One monster of the player's and the arriving pair take three of five zones. The two left are
  // just enough for a second pair, so room is not what refuses the second copy.
  ASSERT_EQ(Duel::GetLocationCount(me, LOCATION_MZONE), 2);
  EXPECT_FALSE(board.CanActivate(second));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(second));
}

// An empty field is enough by itself. With a monster of the player's own, the opponent needs one
// with at least 2000 ATK: 1900 is refused, and so is having none.
TEST(LockedSelfSummons, TwinDragonNeedsAnEmptyFieldOrAStrongOpponent) {
  struct Case {
    bool mine;
    int theirs;  // ATK of the opponent's monster, 0 for none
    bool offered;
  };
  for (auto [mine, theirs, offered] :
       {Case{false, 0, true}, {true, 2000, true}, {true, 1900, false}, {true, 0, false}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kTwinDragon);
    board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_DRAGON, .level = 8});
    if (mine) board.Place(me, LOCATION_MZONE);
    if (theirs) board.Place(opponent, LOCATION_MZONE, {.attack = theirs});
    EXPECT_EQ(board.CanActivate(c), offered);
  }
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kTwinDragon);
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_DRAGON, .level = 8});
  board.SummonByEffect(board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT}))
      .Resolve();
  // Empties the field so that the first condition holds again. What remains to refuse the card is
  // the Fusion Monster summoned earlier in the turn.
  Duel::SendtoGrave(Duel::GetFieldGroup(me, LOCATION_MZONE), REASON_RULE);
  EXPECT_FALSE(board.CanActivate(c));  // an Extra Deck summon of another kind this turn
}

// The Dragon was needed to activate the effect but is gone when it resolves. The card must still
// summon itself and leave alone the Dragon now in the Graveyard.
TEST(LockedSelfSummons, TwinDragonSummonsOnlyItselfWhenTheDragonIsGone) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, kTwinDragon);
  Card dragon = board.Place(me, LOCATION_DECK,
                            {.attribute = ATTRIBUTE_LIGHT, .race = RACE_DRAGON, .level = 8});
  board.Activate(c).Meanwhile([&] { Duel::SendtoGrave(dragon, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(dragon.IsLocation(LOCATION_GRAVE));
}

// At resolution the one-at-a-time rule stops both summons, while a lack of room stops only the
// Dragon's.
TEST(LockedSelfSummons, TwinDragonAtResolutionNeedsOnlyRoomForItself) {
  for (bool one_at_a_time : {false, true}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kTwinDragon);
    Card dragon = board.Place(me, LOCATION_DECK,
                              {.attribute = ATTRIBUTE_LIGHT, .race = RACE_DRAGON, .level = 8});
    board.Activate(c)
        .Meanwhile([&] {
          if (one_at_a_time) {
            // The rule comes into force only after the activation, so what is tested is the check
            // at resolution. In the other run the field is filled until one zone is left, which
            // the Twin Dragon takes for itself.
            board.Affect(me, CARD_BLUEEYES_SPIRIT);
          } else {
            while (Duel::GetLocationCount(me, LOCATION_MZONE) > 1) board.Place(me, LOCATION_MZONE);
          }
        })
        .Resolve();
    EXPECT_EQ(c.IsLocation(LOCATION_MZONE), !one_at_a_time);
    EXPECT_TRUE(dragon.IsLocation(LOCATION_DECK));
  }
}

// The effect asks for no monster that is not a face-up Fairy, and an empty field meets that. A
// face-down Fairy does not pass as one.
TEST(LockedSelfSummons, FairyHeraldSummonsItselfBesideFaceUpFairiesAlone) {
  struct Case {
    Race race;
    Position position;  // POS_NONE: no monster
    bool offered;
  };
  for (auto [race, position, offered] : {Case{RACE_FAIRY, POS_NONE, true},
                                         {RACE_FAIRY, POS_FACEUP_ATTACK, true},
                                         {RACE_FAIRY, POS_FACEDOWN_DEFENSE, false},
                                         {RACE_WARRIOR, POS_FACEUP_ATTACK, false}}) {
    Board board;
    Card c = board.Place(me, LOCATION_HAND, kFairyHerald);
    if (position != POS_NONE)
      board.Place(me, LOCATION_MZONE, {.race = race}, {.position = position});
    EXPECT_EQ(board.CanActivate(c, 0), offered);
  }
}

TEST(LockedSelfSummons, FairyHeraldSummonsItselfOncePerTurnPerName) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kFairyHerald);
  Card second = board.Place(me, LOCATION_HAND, kFairyHerald);
  board.Activate(first, 0).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  // The second copy finds a field with room and just the first Herald on it, yet the effect is
  // spent for this name.
  EXPECT_FALSE(board.CanActivate(second, 0));
}

TEST(LockedSelfSummons, FairyHeraldTributesFairiesForOneOfTheirTotalLevel) {
  Board board;
  // The Herald counts as Level 2 here: with the other Fairy's 3 the total is 5, so the Level 5
  // Fairy is found and the Level 6 one is not.
  Card c = board.Place(me, LOCATION_MZONE, kFairyHerald);
  Card other = board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY, .level = 3});
  Card wanted = board.Place(me, LOCATION_DECK, {.race = RACE_FAIRY, .level = 5});
  board.Place(me, LOCATION_DECK, {.race = RACE_FAIRY, .level = 6});
  // Has the right Level but the wrong race, so the search has a single match and needs no choice.
  board.Place(me, LOCATION_DECK, {.race = RACE_WARRIOR, .level = 5});
  Card warrior = board.Place(me, LOCATION_HAND, {.level = 1});
  board.Activate(c, 1)
      .Choose({c, other})
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_GRAVE) && other.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
  // The lock spares Fairies only, so this monster stays in the hand.
  board.SummonByEffect(warrior).Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_HAND));
}

TEST(LockedSelfSummons, FairyHeraldTributesOncePerTurnPerName) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kFairyHerald);
  Card second = board.Place(me, LOCATION_MZONE, kFairyHerald);
  // Level 2 matches a Herald Tributed alone. There are three, so the second copy would still find
  // one after the first search.
  board.Fill(me, LOCATION_DECK, 3, {.race = RACE_FAIRY, .level = 2});
  board.Activate(first, 1).Choose({first}).ChooseAny(1).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(second, 1));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(second, 1));
}

// The Herald can Tribute itself for a Level 2 monster, but that must be a Fairy. On the last board
// a matching Fairy is there and the earlier summon of a monster of another race closes the effect.
TEST(LockedSelfSummons, FairyHeraldTributeNeedsAMatchingFairyAndNoOtherSummonBefore) {
  for (auto [race, offered] : {std::pair(RACE_FAIRY, true), {RACE_WARRIOR, false}}) {
    Board board;
    Card c = board.Place(me, LOCATION_MZONE, kFairyHerald);
    board.Place(me, LOCATION_DECK, {.race = race, .level = 2});
    EXPECT_EQ(board.CanActivate(c, 1), offered);
  }
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kFairyHerald);
  board.Place(me, LOCATION_DECK, {.race = RACE_FAIRY, .level = 2});
  board.SummonByEffect(board.Place(me, LOCATION_HAND)).Resolve();
  EXPECT_FALSE(board.CanActivate(c, 1));
}

// The attacker's own trigger sends it away as its cost before the Level shift is activated: the
// battle still names it, but the Machine in the Graveyard gets no Level and no choice is asked.
TEST(LockedSelfSummons, FieldMachineShiftsNoLevelOfAnAttackerThatLeftBeforeItsLink) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, kFieldMachine);
  Card attacker = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .race = RACE_MACHINE});
  // Gives the attacker a trigger of its own on the attack, whose cost sends it to the Graveyard.
  board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, Cost::SelfToGrave);
  // The order of the triggers matters: the attacker's cost is paid first, so the attacker has
  // already left when the Field Machine's effect goes on the chain.
  board.Attack(attacker).Trigger(attacker).Trigger(c).Resolve();
  // If the attacker had not left, the Level check below would be testing another situation, so the
  // test stops here.
  ASSERT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(attacker.GetLevel(), 4);
}

}  // namespace
