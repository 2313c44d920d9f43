/*
 * The tests check monsters with their own summoning procedure: when the procedure is offered,
 * where it puts the monster, and what their effects do afterwards. A test builds a Board, puts
 * cards straight into position with Place, asks the CanSummon, CanSpecialSummon or CanActivate
 * questions, then plays an action as a chain of scripted answers that ends in Resolve. State stays
 * on the board between steps, so later checks in a test depend on the earlier ones. Refusals are
 * mostly tested by changing one condition at a time, and two EndTurn calls bring play back to the
 * same player when a once-per-turn limit has to run out.
 */
#include "board.h"

namespace {

// Used where a monster must be present but hidden, so that its attribute, race or effect does not
// count, and where a later step turns it face-up.
constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};
const Plain kTrap = {.type = TYPE_TRAP | TYPE_CONTINUOUS};
const Plain kFire = {.attribute = ATTRIBUTE_FIRE};
const Plain kLight = {.attribute = ATTRIBUTE_LIGHT};

// The markers decide which zone the monster points to: LINK_MARKER_RIGHT in zone 1 points to zone
// 2. No code is set, and the tests that count names rely on Place giving such cards different
// ones.
Plain CyberseLink(LinkMarker markers) {
  return {.type = TYPE_MONSTER | TYPE_LINK, .race = RACE_CYBERSE, .level = 1, .markers = markers};
}

TEST(RestrictedProcedures, NoEffectSummonsThoseThatNeedTheirProcedure) {
  for (Passcode code : {15845914, 17469113, 22657402, 24643913, 30126992}) {
    // A new board for each passcode keeps the cards of one round from affecting the next.
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, code);
    EXPECT_FALSE(board.CanSummon(monster) || board.CanSet(monster)) << code;
    Card grave = board.Place(me, LOCATION_GRAVE, code);
    // The effect is still resolved, and the refusal shows only in the card staying in the
    // Graveyard.
    board.SummonByEffect(grave).Resolve();
    EXPECT_TRUE(grave.IsLocation(LOCATION_GRAVE)) << code;
  }
}

TEST(RestrictedProcedures, OnlyAnEmptyColumnTakesItAndACardEnteringItDestroysIt) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 19636995);
  Card second = board.Place(me, LOCATION_HAND, 19636995);
  // A Spell or Trap takes a column as much as a monster does, so columns 0 to 2 are closed while
  // their monster zones are still free.
  for (int sequence : {0, 1, 2}) board.Place(me, LOCATION_SZONE, kTrap, {.sequence = sequence});
  board.Place(opponent, LOCATION_MZONE, {}, {.sequence = 0});  // the column of my zone 4
  board.SpecialSummon(monster).Resolve();
  // The opponent's zone n faces my zone 4 - n, so their zone 0 closes column 4 and column 3 is the
  // only one left.
  EXPECT_EQ(monster.GetSequence(), 3);
  EXPECT_TRUE(monster.IsPosition(POS_FACEUP_ATTACK));
  board.Place(opponent, LOCATION_SZONE, kTrap, {.sequence = 1});
  Card again = board.Place(me, LOCATION_HAND, {.type = TYPE_MONSTER});
  (void)again;
  // Two rules refuse here, since every column now holds a card and the procedure was used this
  // turn. The next two tests take the rules one by one.
  EXPECT_FALSE(board.CanSpecialSummon(second));

  Card intruder = board.Place(opponent, LOCATION_HAND);
  // Bit n of the mask allows zone n, so 1 << 1 leaves only zone 1, and 4 - 1 = 3 is the column
  // where the monster stands.
  board.SummonByEffect(intruder, {.zones = 1 << 1}).Resolve();  // their zone 1 is my column 3
  EXPECT_TRUE(monster.IsReason(REASON_DESTROY));
}

TEST(RestrictedProcedures, TheEmptyColumnWayIsOncePerTurn) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 19636995);
  Card second = board.Place(me, LOCATION_HAND, 19636995);
  board.SpecialSummon(monster).Resolve();
  EXPECT_FALSE(board.CanSpecialSummon(second));  // four empty columns are left
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // Only the first monster's column is taken, so the summon is possible again once the turn limit
  // has passed.
  EXPECT_TRUE(board.CanSpecialSummon(second));
}

TEST(RestrictedProcedures, WithEveryColumnTakenThereIsNoZone) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 19636995);
  for (int sequence = 0; sequence < 5; ++sequence) {
    // The five Spell and Trap zones of the opponent close my columns 4 down to 0. My own monster
    // zones are all empty, so the refusal comes from the columns and not from a full field.
    board.Place(opponent, LOCATION_SZONE, kTrap, {.sequence = sequence});
  }
  EXPECT_FALSE(board.CanSpecialSummon(monster));
}

TEST(RestrictedProcedures, TheHalvedBaseAttackGoesDirectOncePerTurn) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 19636995);
  // An odd value is needed to see the rounding: 3001 / 2 is 1500.5, which becomes 1501. An even
  // one would give the same result rounded either way.
  board.Affect(monster, EFFECT_SET_BASE_ATTACK, 3001);
  board.Activate(monster).Resolve();
  EXPECT_EQ(monster.GetBaseAttack(), 1501);  // half, rounded up
  EXPECT_FALSE(board.CanActivate(monster));
  // With a monster in the way, the loss of exactly 1501 life points shows that the attack went
  // past it.
  board.Place(opponent, LOCATION_MZONE);
  board.Attack(monster).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1501);

  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // Meanwhile acts between activation and resolution, so the monster is already face-down when the
  // effect would apply to it.
  board.Activate(monster)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, monster, POS_FACEUP_ATTACK).Resolve();
  // The full 3001 shows that no halving is in force, neither from this activation nor from the one
  // two turns earlier.
  EXPECT_EQ(monster.GetBaseAttack(), 3001);
  EXPECT_FALSE(monster.IsHasEffect(EFFECT_DIRECT_ATTACK));
}

TEST(RestrictedProcedures, OnlyAZoneThatACyberseLinkPointsToTakesIt) {
  for (auto [race, offered] : {std::pair(RACE_CYBERSE, true), {RACE_WARRIOR, false}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, 24521325);
    Plain link = CyberseLink(LINK_MARKER_RIGHT);
    // Only the race differs between the two rounds. The Warrior has the same marker in the same
    // zone, so its refusal comes from the race alone.
    link.race = race;
    board.Place(me, LOCATION_MZONE, link, {.sequence = 1});
    EXPECT_EQ(board.CanSpecialSummon(monster), offered);
    if (!offered) continue;
    Card second = board.Place(me, LOCATION_HAND, 24521325);
    // This Link in zone 3 points to zone 4, which leaves a pointed zone free after the first
    // summon. Without it, the refusal of the second copy could come from the lack of a zone.
    board.Place(me, LOCATION_MZONE, CyberseLink(LINK_MARKER_RIGHT), {.sequence = 3});
    board.SpecialSummon(monster).InPosition(POS_FACEUP_DEFENSE).Resolve();
    EXPECT_EQ(monster.GetSequence(), 2);
    EXPECT_TRUE(monster.IsPosition(POS_FACEUP_DEFENSE));
    EXPECT_FALSE(board.CanSpecialSummon(second));  // once per turn, though zone 4 is pointed to
  }
  Board pointed_at_taken;
  Card monster = pointed_at_taken.Place(me, LOCATION_HAND, 24521325);
  pointed_at_taken.Place(me, LOCATION_MZONE, CyberseLink(LINK_MARKER_RIGHT), {.sequence = 1});
  // The Link in zone 1 points only to zone 2, and that zone is now occupied. The other empty zones
  // do not help.
  pointed_at_taken.Place(me, LOCATION_MZONE, {}, {.sequence = 2});
  EXPECT_FALSE(pointed_at_taken.CanSpecialSummon(monster));
}

TEST(RestrictedProcedures, ABanishedCyberseLendsItsNameToALinkSummonOnly) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 24521325);
  board.Place(me, LOCATION_GRAVE, 24521325);
  board.Place(me, LOCATION_HAND, {.race = RACE_WARRIOR});
  board.Place(opponent, LOCATION_GRAVE, {.race = RACE_CYBERSE});
  // None of the three cards can be banished: the one in my Graveyard is another copy of the
  // monster, the one in my hand is a Warrior, and the Cyberse is in the opponent's Graveyard.
  EXPECT_FALSE(board.CanActivate(monster));
  Card banished = board.Place(me, LOCATION_HAND, {.race = RACE_CYBERSE});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_CYBERSE});
  board.Activate(monster).Choose(banished).Resolve();
  ASSERT_TRUE(banished.IsLocation(LOCATION_REMOVED));
  Passcode name = banished.GetCode();
  // The borrowed name is not a general change of name. It shows only when the code is asked for
  // with a summon type, and then for Link material but not for Synchro material.
  EXPECT_FALSE(monster.IsCode(name));
  EXPECT_TRUE(monster.IsSummonCode(name, {.type = SUMMON_TYPE_LINK | MATERIAL_LINK}));
  EXPECT_FALSE(monster.IsSummonCode(name, {.type = SUMMON_TYPE_SYNCHRO | MATERIAL_SYNCHRO}));
  // A Cyberse is still in my Graveyard to be banished, so it is the turn limit that refuses.
  EXPECT_FALSE(board.CanActivate(monster));

  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  Card hidden = board.Place(me, LOCATION_HAND, {.race = RACE_CYBERSE});
  // The monster is face-down by the time the effect resolves, so it does not gain the name of the
  // hidden card. It is turned up again before its name is checked.
  board.Activate(monster)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Choose(hidden)
      .Resolve();
  board.ChangePosition(me, monster, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(monster.IsSummonCode(hidden.GetCode(), {.type = SUMMON_TYPE_LINK | MATERIAL_LINK}));
}

TEST(RestrictedProcedures, TheBanishmentIsDeclaredForNoPlayer) {
  // The opponent activates the effect while PLAYER_0 is expected in the declaration, so the check
  // fails if the activating player is named instead.
  Board board({.turn_player = opponent});
  Card monster = board.Place(opponent, LOCATION_MZONE, 24521325);
  board.Place(opponent, LOCATION_GRAVE, {.race = RACE_CYBERSE});
  board.Activate(monster)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_REMOVE, 1, PLAYER_0, LOCATION_HAND | LOCATION_GRAVE);
      })
      .Resolve();
}

TEST(RestrictedProcedures, SummonedByItsWayItDestroysAnOwnFireMonster) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 23116808);
  board.Place(opponent, LOCATION_MZONE, kFire);
  board.Place(me, LOCATION_MZONE, kFire, kSet);
  // Neither FIRE monster is enough, because one is the opponent's and the other is face-down.
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  Card fire = board.Place(me, LOCATION_MZONE, kFire);
  // Forced answers for the mandatory effect that follows this summon, and Choose then names the
  // FIRE monster to destroy.
  board.SpecialSummon(monster).Forced(monster).Choose(fire).Resolve();
  EXPECT_TRUE(fire.IsReason(REASON_DESTROY) && monster.IsOnField());

  Card other = board.Place(me, LOCATION_GRAVE, 23116808);
  Card kept = board.Place(me, LOCATION_MZONE, kFire);
  // Summoned by another effect, the same monster destroys nothing, although a FIRE monster is
  // there to be chosen.
  board.SummonByEffect(other).Resolve();
  EXPECT_TRUE(kept.IsOnField() && other.IsOnField());
}

TEST(RestrictedProcedures, AFireballComesInItsOwnStandbyPhaseOnly) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 23116808);
  board.Fill(opponent, LOCATION_MZONE, 5);
  board.EndTurn().Resolve();
  // The first EndTurn leads into the opponent's turn, whose Standby Phase brings no token, so the
  // monster is still alone.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
  board.EndTurn().Forced(monster).Resolve();
  Group mine = Duel::GetFieldGroup(me, LOCATION_MZONE);
  // The opponent's five occupied monster zones do not hinder the token, since it is summoned to
  // the side of the monster's controller.
  ASSERT_EQ(mine.size(), 2u);
  Card token = (mine - monster).GetFirst();
  EXPECT_TRUE(token.IsCode(TOKEN_FIREBALL) && token.IsPosition(POS_FACEUP_DEFENSE));

  // Only a monster with every property of the token may still come, and it does.
  PlayerEffect(monster, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget([](Effect, Card c) {
        // The function returns true for monsters that may not be summoned, hence the negation. If
        // a single property of the token were different, it would be barred and the count below
        // would stay at 2.
        return !(c.IsCode(TOKEN_FIREBALL) && c.IsType(TYPE_TOKEN) && c.IsLevel(1) &&
                 c.IsRace(RACE_PYRO) && c.IsAttribute(ATTRIBUTE_FIRE) && c.GetAttack() == 100 &&
                 c.GetDefense() == 100);
      })
      .RegisterFor(me);
  board.EndTurn().Resolve();
  board.EndTurn().Forced(monster).Resolve();
  // These are the monster, the token from before and the new one that passed the filter.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 3);
}

TEST(RestrictedProcedures, TheFireballAndItsSummonAreDeclaredForItsPlayer) {
  Board board;
  Card monster = board.Place(opponent, LOCATION_MZONE, 23116808);
  board.EndTurn()
      .Forced(monster)
      .Inspect([] { ExpectDeclaredTokens(1, 1, opponent, opponent); })
      .Resolve();
}

TEST(RestrictedProcedures, EachTributedFireMonsterGivesFiveHundred) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 23116808);
  board.Place(me, LOCATION_MZONE);
  // The other monster on my side is not FIRE and cannot be tributed.
  EXPECT_FALSE(board.CanActivate(monster));
  Group fires = board.Fill(me, LOCATION_MZONE, 2, kFire);
  board.Activate(monster).Choose(fires[0]).Resolve();
  // A second activation in the same turn works, and the gains add up: 2200 + 500 + 500 = 3200.
  board.Activate(monster).Choose(fires[1]).Resolve();
  EXPECT_EQ(monster.GetAttack(), 2200 + 1000);

  // The 1000 gained so far is not in the ATK read at the end, so that check covers the old gains
  // as well as the new one.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(monster)
      .Choose(board.Place(me, LOCATION_MZONE, kFire))
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, monster, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(monster.GetAttack(), 2200);  // it was face-down as the effect resolved
}

TEST(RestrictedProcedures, ALoneMonsterComesOnlyToAnEmptySideAndLeavesWhenAnotherArrives) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 263926);
  Card other = board.Place(me, LOCATION_MZONE);
  // With another monster on my side, both the procedure and the Normal Summon are closed.
  EXPECT_FALSE(board.CanSpecialSummon(monster) || board.CanSummon(monster));
  board.SummonByEffect(board.Place(me, LOCATION_GRAVE, 263926)).Resolve();
  // The count stays at 1 because the effect could not bring the copy out of the Graveyard either.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
  board.Destroy(opponent, other).Resolve();
  // A monster on the opponent's side does not count, as only my own side has to be empty.
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_TRUE(board.CanSummon(monster));
  board.SpecialSummon(monster).Resolve();
  // The + 1 marks a summon by the monster's own procedure and sets it apart from a Special Summon
  // by an effect.
  EXPECT_EQ(monster.GetSummonType(), SUMMON_TYPE_SPECIAL + 1);
  EXPECT_TRUE(monster.IsPosition(POS_FACEUP_ATTACK));

  // An arrival on the opponent's side is ignored. The Normal Summon on my side that follows is
  // what destroys the monster.
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND)).Resolve();
  EXPECT_TRUE(monster.IsOnField());
  board.Summon(board.Place(me, LOCATION_HAND)).Resolve();
  EXPECT_TRUE(monster.IsReason(REASON_DESTROY));
}

TEST(RestrictedProcedures, TwoMonstersArrivingAtOnceDestroyItOnce) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 263926);
  Group two = board.Fill(me, LOCATION_GRAVE, 2);
  // Both cards go into a single SpecialSummon call and so arrive together, which must count as one
  // event.
  board.Do(me, [two](const Call& call) { Duel::SpecialSummon(two, call.tp); }).Resolve();
  EXPECT_TRUE(monster.IsReason(REASON_DESTROY));
  Card flipped = board.Place(me, LOCATION_MZONE, {}, kSet);
  // Place is not a summon, so it can put the monster beside others without its conditions applying
  // and without counting as an arrival.
  Card again = board.Place(me, LOCATION_MZONE, 263926);
  // Turning a Set monster face-up counts as an arrival too, although no new card comes to the
  // field.
  board.Reposition(flipped).Resolve();
  EXPECT_TRUE(again.IsReason(REASON_DESTROY));

  Card returned = board.Place(me, LOCATION_MZONE, 263926);
  board.SummonByEffect(board.Place(me, LOCATION_GRAVE))
      .Forced(returned)
      .Meanwhile([&] { Duel::SendtoHand(returned, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(returned.IsLocation(LOCATION_HAND));
}

TEST(RestrictedProcedures, TwentyFiveCardsInEachGraveyardDoEachOwnThing) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 15845914);
  board.Fill(me, LOCATION_GRAVE, 24);
  board.Fill(opponent, LOCATION_GRAVE, 25);
  // The 25 cards of the opponent do not make up for my 24. The Spell added next is the 25th, so
  // cards other than monsters count.
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  board.SpecialSummon(monster).Resolve();
  EXPECT_EQ(monster.GetAttack(), 2500);
  EXPECT_EQ(monster.GetDefense(), 2500);
  board
      .Do(opponent,
          [](const Call&) {
            // One card fewer in this Graveyard makes 24, and the ATK falls from 2500 straight to
            // 0. The number is a threshold, not a rate for each card.
            Duel::SendtoDeck(Duel::GetFieldGroup(PLAYER_1, LOCATION_GRAVE).GetFirst(), SEQ_DECKTOP,
                             REASON_EFFECT);
          })
      .Resolve();
  EXPECT_EQ(monster.GetAttack(), 0);
}

TEST(RestrictedProcedures, EightLinkNamesAndNoEarlierSpecialSummonBringItAndSweepTheRest) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 17469113);
  Group links;
  for (int i = 0; i < 7; ++i) {
    // Odd indexes go to the opponent, the first four cards to the Graveyards and the last three to
    // the field, so both sides and both places add to the count.
    links.AddCard(board.Place(i % 2 ? opponent : me, i < 4 ? LOCATION_GRAVE : LOCATION_MZONE,
                              CyberseLink(LINK_MARKER_TOP)));
  }
  // An eighth Link monster that repeats a name leaves the count at seven different names.
  Card copy = board.Place(me, LOCATION_GRAVE,
                          {.code = links[0].GetCode(),
                           .type = TYPE_MONSTER | TYPE_LINK,
                           .level = 1,
                           .markers = LINK_MARKER_TOP});
  (void)copy;
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  links.AddCard(board.Place(opponent, LOCATION_GRAVE, CyberseLink(LINK_MARKER_TOP)));
  Card facedown = board.Place(opponent, LOCATION_MZONE, {}, kSet);
  Card banished_down = board.Place(opponent, LOCATION_REMOVED, {}, {.position = POS_FACEDOWN});
  Card banished_up = board.Place(me, LOCATION_REMOVED);
  Card spell = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  Card trap = board.Place(opponent, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
  board
      .Do(opponent,
          [trap](const Call& call) {
            // The Trap needs its monster values before the summon step, and the summon is
            // completed only after they are final. The opponent performs it, and this does not use
            // up my own condition of no earlier Special Summon.
            trap.AddMonsterAttribute(TYPE_NORMAL | TYPE_TRAP, {.level = 4});
            Duel::SpecialSummonStep(trap, call.tp, {.ignore_conditions = true});
            trap.AddMonsterAttributeComplete();
            Duel::SpecialSummonComplete();
          })
      .Resolve();
  ASSERT_TRUE(trap.IsLocation(LOCATION_MZONE));  // a Trap that is now a monster
  board.SpecialSummon(monster).Forced(monster).Resolve();
  EXPECT_TRUE(monster.IsOnField());
  for (Card card : links) EXPECT_TRUE(card.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(facedown.IsLocation(LOCATION_DECK) && banished_up.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(trap.IsLocation(LOCATION_DECK));
  // The sweep leaves out face-down banished cards, and a Spell in the Graveyard is not a monster.
  EXPECT_TRUE(banished_down.IsLocation(LOCATION_REMOVED) && spell.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanSpecialSummon(board.Place(me, LOCATION_HAND, 17469113)));
  Card other = board.Place(me, LOCATION_GRAVE);
  board.SummonByEffect(other).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));  // nothing more this turn
}

TEST(RestrictedProcedures, ASpecialSummonEarlierThisTurnForbidsIt) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 17469113);
  for (int i = 0; i < 8; ++i) board.Place(me, LOCATION_GRAVE, CyberseLink(LINK_MARKER_TOP));
  // Asking first shows that the eight names are enough, so the later refusal can only come from
  // the Special Summon in between.
  EXPECT_TRUE(board.CanSpecialSummon(monster));
  board.SummonByEffect(board.Place(me, LOCATION_GRAVE)).Resolve();
  EXPECT_FALSE(board.CanSpecialSummon(monster));
}

TEST(RestrictedProcedures, TheNamedFieldCardBringsItAndTheDeclaredLevelExcludesTheTargets) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 22657402);
  board.Place(opponent, LOCATION_FZONE, 96163807);
  // The field card must be on my side, as the opponent's copy does not count.
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  board.Place(me, LOCATION_FZONE, 96163807);
  board.SpecialSummon(monster).Resolve();
  ASSERT_TRUE(monster.IsOnField());

  Card five = board.Place(me, LOCATION_MZONE, {.race = RACE_ZOMBIE, .level = 5});
  board.Place(me, LOCATION_MZONE, {.race = RACE_ZOMBIE | RACE_FIEND, .level = 3});
  // Level 7 can be announced because the targets have Levels 5 and 8.
  board.Activate(monster).Choose({five, monster}).Announce(7).Resolve();
  EXPECT_EQ(five.GetLevel(), 7);
  EXPECT_EQ(monster.GetLevel(), 7);
  EXPECT_FALSE(board.CanActivate(monster));

  Card zombie = board.Place(me, LOCATION_GRAVE, {.race = RACE_ZOMBIE});
  Card mixed = board.Place(me, LOCATION_GRAVE, {.race = RACE_ZOMBIE | RACE_FIEND});
  // A monster that is Zombie and Fiend at once is held back, while the pure Zombie tried after it
  // is summoned.
  board.SummonByEffect(mixed).Resolve();
  board.SummonByEffect(zombie).Resolve();
  EXPECT_TRUE(zombie.IsOnField() && mixed.IsLocation(LOCATION_GRAVE));
}

TEST(RestrictedProcedures, OneTargetExcludesOnlyItsOwnLevel) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 22657402);
  Card six = board.Place(me, LOCATION_MZONE, {.race = RACE_ZOMBIE, .level = 6});
  board.Place(me, LOCATION_MZONE, {.race = RACE_ZOMBIE}, kSet);
  // The monster itself is not chosen here, so it keeps its Level 8 while the target goes from 6 to
  // 5.
  board.Activate(monster).Choose(six).Announce(5).Resolve();
  EXPECT_EQ(six.GetLevel(), 5);
  EXPECT_EQ(monster.GetLevel(), 8);
}

constexpr Passcode kChainAnswerer = 13026402;  // a monster that answers activations on the field
constexpr Passcode kHandAnswerer = 12197223;   // one that answers them from the hand

TEST(RestrictedProcedures, HalfTheLifePointsRoundedDownBringItFromHandOrGraveyardOnce) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 24643913);
  Card grave = board.Place(me, LOCATION_GRAVE, 24643913);
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  // The answering monster also counts in the opponent's Graveyard, not just on the field.
  board.Place(opponent, LOCATION_GRAVE, kChainAnswerer);
  // Half of 7 rounded down is 3, which leaves 4. Rounded up, the payment would leave 3.
  Duel::SetLP(me, 7);
  board.SpecialSummon(grave).Resolve();
  EXPECT_TRUE(grave.IsOnField());
  EXPECT_EQ(Duel::GetLP(me), 4);
  // The copy in the hand is refused after the one in the Graveyard was summoned, so both places
  // share one use per turn.
  EXPECT_FALSE(board.CanSpecialSummon(monster));
}

TEST(RestrictedProcedures, OnlyTheOpponentsFaceupAnswerersCount) {
  struct Case {
    Player owner;
    Lying lying;
    bool offered;
  };
  for (const Case& test :
       {Case{opponent, {}, true}, Case{me, {}, false}, Case{opponent, kSet, false}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, 24643913);
    board.Place(test.owner, LOCATION_MZONE, kChainAnswerer, test.lying);
    EXPECT_EQ(board.CanSpecialSummon(monster), test.offered) << test.owner.Index();
  }
  Board from_hand;
  Card in_hand = from_hand.Place(me, LOCATION_HAND, 24643913);
  from_hand.Place(opponent, LOCATION_MZONE, kHandAnswerer);
  // It is enough that the monster has such an effect: this one answers from the hand, yet it
  // counts while on the field.
  EXPECT_TRUE(from_hand.CanSpecialSummon(in_hand));
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 24643913);
  Card added = board.Place(opponent, LOCATION_MZONE);
  Quick(added, LOCATION_MZONE, EVENT_CHAINING).Register();  // not one of its own effects
  EXPECT_FALSE(board.CanSpecialSummon(monster));
}

TEST(RestrictedProcedures, InItsOwnTurnTheOpponentsMonsterEffectsPassItBy) {
  for (Player turn : {me, opponent}) {
    Board board({.turn_player = turn});
    Card monster = board.Place(me, LOCATION_MZONE, 24643913);
    Card destroyer = board.Place(opponent, LOCATION_MZONE);
    Quick(destroyer, LOCATION_MZONE)
        .SetTarget([](const Call&) { return true; })
        .SetOperation([](const Call& call) {
          // The effect picks no target and destroys all monsters of its user's opponent, so
          // surviving it takes more than not being targetable.
          Duel::Destroy(Duel::GetFieldGroup(call.tp.Opponent(), LOCATION_MZONE), REASON_EFFECT);
        })
        .Register();
    // The empty action only gives the destroyer something to respond to. The monster survives it
    // in my turn and is destroyed in the opponent's.
    board.Do(turn, [](const Call&) {}).Respond(destroyer).Resolve();
    EXPECT_EQ(monster.IsOnField(), turn == me);
  }
}

TEST(RestrictedProcedures, FiveLightNamesBringItAndTheChosenEndOfTheDeckTakesTheCard) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, 30126992);
  Group spent;
  for (int i = 0; i < 5; ++i) spent.AddCard(board.Place(me, LOCATION_GRAVE, 30126992));
  board.Fill(me, LOCATION_GRAVE, 3, kLight);
  // The five copies share one name, which makes four with the three others. The next LIGHT monster
  // is the fifth name.
  EXPECT_FALSE(board.CanSpecialSummon(monster));
  board.Place(me, LOCATION_GRAVE, kLight);
  board.SpecialSummon(monster).Resolve();
  ASSERT_TRUE(monster.IsOnField());

  for (int option : {0, 1}) {
    // The deck needs other cards, since in a deck of one card the top and the bottom are the same
    // place.
    board.Fill(opponent, LOCATION_DECK, 2);
    Card facedown = board.Place(opponent, LOCATION_SZONE, kTrap, {.position = POS_FACEDOWN});
    // Each round pays with a different copy, as the one chosen before has been spent.
    board.Activate(monster).Choose(spent[option]).Choose(facedown).Option(option).Resolve();
    EXPECT_TRUE(board.WasShown(facedown, me));
    // Another face-down card keeps a target available, so the refusal below comes from the turn
    // limit.
    board.Place(opponent, LOCATION_SZONE, kTrap, {.position = POS_FACEDOWN});
    EXPECT_FALSE(board.CanActivate(monster));
    Group deck = Duel::GetFieldGroup(opponent, LOCATION_DECK);
    // Sequence 0 is the bottom of the deck and size - 1 the top: option 0 puts the card on top,
    // option 1 at the bottom.
    EXPECT_EQ(facedown.GetSequence(), option == 0 ? static_cast<int>(deck.size()) - 1 : 0);
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
  }
}

TEST(RestrictedProcedures, AFaceupTargetStaysAndOnlyAFacedownOneIsTargeted) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 30126992);
  board.Place(me, LOCATION_GRAVE, kLight);
  board.Place(opponent, LOCATION_SZONE, kTrap, {.position = POS_FACEUP});
  // The LIGHT monster for the cost is there, so what is missing is a face-down target.
  EXPECT_FALSE(board.CanActivate(monster));
  Card facedown = board.Place(opponent, LOCATION_MZONE, {}, kSet);
  board.Activate(monster)
      .Choose(facedown)
      .Meanwhile([&] { Duel::ChangePosition(facedown, POS_FACEUP_DEFENSE); })
      .Resolve();
  // Once turned face-up, the card is neither moved to the deck nor shown to me.
  EXPECT_TRUE(facedown.IsOnField() && !board.WasShown(facedown, me));
}

}  // namespace
