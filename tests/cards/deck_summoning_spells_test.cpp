/*
 * Exercises Spells and Traps that summon from the Deck, and some from the hand or Graveyard,
 * checking their conditions, costs, lingering restrictions and turn limits. Many tests use
 * Meanwhile to change the field between activation and resolution, which shows whether a condition
 * is read once or again when the link resolves. Others fill the Monster Zones to control how much
 * room is left, five being a full row. Monsters placed without traits serve as Level 4 EARTH
 * Warriors, so a test spells out only what must differ. As a rule a prompt is scripted only where
 * more than one answer is possible.
 */
#include "board.h"

namespace {

// The shared code makes every copy a namesake of the others, which the Fish tests need; a Fish
// placed without it has a different name.
constexpr Plain kFish = {.code = 700, .race = RACE_FISH};
constexpr Plain kFireBeast = {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_FIRE, .race = RACE_BEAST};

TEST(DeckSummoningSpells, TheSmallWarriorCostsTheBattlePhase) {
  for (bool battled : {false, true}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 10118318);
    Card warrior = board.Place(me, LOCATION_DECK, {.level = 2});
    board.Place(me, LOCATION_DECK, {.level = 3});
    // The trap and the Battle Phase exclude each other both ways: once the phase was entered the
    // trap is refused, and once the trap resolved the phase cannot be entered.
    if (battled) board.ToBattlePhase().Resolve();
    ASSERT_EQ(board.CanActivate(trap), !battled);
    if (battled) continue;
    board.Activate(trap).Resolve();
    EXPECT_TRUE(warrior.IsOnField());
    EXPECT_FALSE(board.CanEnterBattlePhase());
  }
}

TEST(DeckSummoningSpells, TheMagicianNeedsHisFaceupPupil) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 13604200);
  Card held = board.Place(me, LOCATION_HAND, CARD_DARK_MAGICIAN);
  Card in_deck = board.Place(me, LOCATION_DECK, CARD_DARK_MAGICIAN);
  // Face-down, the pupil does not meet the condition, though both Magicians are available. Only
  // the face-up one placed later opens the Spell.
  board.Place(me, LOCATION_MZONE, {.code = CARD_DARK_MAGICIAN_GIRL}, {POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(spell));
  board.Place(me, LOCATION_MZONE, {.code = CARD_DARK_MAGICIAN_GIRL});
  board.Activate(spell).Offering({held, in_deck}).Choose(held).Resolve();
  EXPECT_TRUE(held.IsOnField());
}

TEST(DeckSummoningSpells, TheLevelFourWarriorNeedsAnEmptyFieldOnlyAtActivation) {
  Board board;
  Group traps;
  for (int i = 0; i < 2; ++i) traps.AddCard(board.Place(me, LOCATION_SZONE, 1607603));
  Group warriors = board.Fill(me, LOCATION_DECK, 2);
  // Even a face-down monster means the field is not empty.
  Card set = board.Place(me, LOCATION_MZONE, {}, {POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(traps[0]));
  board.Destroy(opponent, set).Resolve();
  // A monster arrives while the link waits and the summon still goes through, so the empty field
  // is not asked for again at resolution.
  board.Activate(traps[0])
      .Meanwhile([&] { board.Place(me, LOCATION_MZONE); })
      .Offering({warriors[0], warriors[1]})
      .Choose(warriors[0])
      .Resolve();
  EXPECT_TRUE(warriors[0].IsOnField());
  // The field now holds face-up Warriors and one more is in the Deck, which would suit the option
  // tested next. The refusal is therefore the turn limit.
  EXPECT_FALSE(board.CanActivate(traps[1]));
}

TEST(DeckSummoningSpells, TheTargetsLevelAtResolutionBoundsTheEarthWarrior) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 1607603);
  // Gives the target prompt a second candidate, and keeps the field from being empty so that the
  // other option is out.
  board.Place(me, LOCATION_MZONE);
  Card leader = board.Place(me, LOCATION_MZONE);
  Card four = board.Place(me, LOCATION_DECK);
  Card five = board.Place(me, LOCATION_GRAVE, {.level = 5});
  board.Place(me, LOCATION_DECK, {.level = 6});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE});
  // The leader goes from Level 4 to 5 before resolution, so the Level 5 in the Graveyard is
  // offered and the Level 6 is not. A bound fixed at activation would have left out the Level 5.
  board.Activate(trap)
      .Choose(leader)
      .Meanwhile([&] { leader.UpdateLevel(1); })
      .Offering({four, five})
      .Choose(five)
      .Resolve();
  EXPECT_TRUE(five.IsOnField());
}

TEST(DeckSummoningSpells, ATargetTurnedFaceDownSummonsNothing) {
  for (Passcode code : {1607603, 23269426}) {
    Board board;
    Card spell = board.Place(me, code == 1607603 ? LOCATION_SZONE : LOCATION_HAND, code);
    // One shape suits both cards: the follower is a namesake of the leader and also a Warrior of
    // no higher Level.
    Plain three = {.code = 700, .type = TYPE_EFFECT, .level = 3};
    Card leader = board.Place(me, LOCATION_MZONE, three);
    Card follower = board.Place(me, LOCATION_GRAVE, three);
    Play play = board.Activate(spell);
    if (code == 1607603) (void)play.Option(aux::Stringid(1607603, 2));
    play.Meanwhile([&] { Duel::ChangePosition(leader, POS_FACEDOWN_DEFENSE); }).Resolve();
    EXPECT_TRUE(follower.IsLocation(LOCATION_GRAVE)) << code;
  }
}

TEST(DeckSummoningSpells, OnlyAnInsectFromTheDeckCostsAMonsterAndTheLockAlwaysFollows) {
  for (Location from : {LOCATION_HAND, LOCATION_DECK}) {
    for (bool room : {true, false}) {
      Board board;
      Card spell = board.Place(me, LOCATION_HAND, 21056275);
      Card insect = board.Place(me, from, {.race = RACE_INSECT});
      // With 1001 attack it is no candidate for the summon, so no Choose is needed. It is still an
      // Insect, which makes it the card that passes the lock below.
      Card large = board.Place(me, from, {.race = RACE_INSECT, .attack = 1001});
      Card warrior = board.Place(me, LOCATION_HAND);
      // The zones are filled only after activation, because the case to test is a summon that
      // finds no room at resolution.
      board.Activate(spell)
          .Meanwhile([&] { board.Fill(me, LOCATION_MZONE, room ? 0 : 5); })
          .Resolve();
      // From the Deck the summon costs a monster, and the Insect is the only one there, so it ends
      // in the Graveyard itself. From the hand nothing is paid and it stays. Without room it never
      // leaves its place.
      Location arrived = from == LOCATION_DECK ? LOCATION_GRAVE : LOCATION_MZONE;
      EXPECT_EQ(insect.GetLocation(), room ? arrived : from);
      EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, warrior));
      // Holds even with five monsters on the field: the query answers for the lock, not for free
      // zones.
      EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, large));
    }
  }
}

TEST(DeckSummoningSpells, OnlyOneInsectSpellATurn) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, 21056275);
  Card second = board.Place(me, LOCATION_HAND, 21056275);
  Group insects = board.Fill(me, LOCATION_HAND, 2, {.race = RACE_INSECT});
  board.Activate(first).Choose(insects[0]).Resolve();
  // insects[1] is still in hand and there is room for it, so only the turn limit stands in the
  // way.
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(DeckSummoningSpells, AFallenInsectSynchroLetsTheSpellSearchFromTheGraveyard) {
  Board board;
  Plain synchro = {.type = TYPE_SYNCHRO, .race = RACE_INSECT};
  Card spell = board.Place(me, LOCATION_SZONE, 21056275);
  Card wanted = board.Place(me, LOCATION_DECK, 52838896);
  Group mine = board.Fill(me, LOCATION_MZONE, 2, synchro);
  // The Spell falls together with the Synchro, so it was not yet in the Graveyard to see it go.
  // This step also puts it there for the two that follow.
  board.Destroy(opponent, Group(spell) + mine[0]).NeverOffering(spell).Resolve();
  // Now the Spell is in the Graveyard, but the fallen Synchro was the opponent's, which does not
  // count.
  board.Destroy(me, board.Place(opponent, LOCATION_MZONE, synchro)).NeverOffering(spell).Resolve();
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // Destruction by battle counts as well: the player's own Synchro runs into 2000 attack and the
  // Spell is banished to search.
  board.Attack(mine[1], strong).Trigger(spell).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
}

TEST(DeckSummoningSpells, TheDestroyedMonsterMakesRoomForALesserStranger) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 21570001);
  Card victim = board.Place(me, LOCATION_MZONE, {.level = 5});
  board.Fill(me, LOCATION_MZONE, 4, {.level = 1});
  board.Fill(opponent, LOCATION_MZONE, 5);  // the room that counts is mine
  // These three decoys each fail on one point against the Level 5 EARTH Warrior: the same race,
  // the same attribute, or a Level that is not lower. The stranger differs in both and is Level 4.
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE});
  board.Place(me, LOCATION_DECK, {.race = RACE_BEAST});
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE, .race = RACE_BEAST, .level = 5});
  Card stranger = board.Place(me, LOCATION_DECK, kFireBeast);
  // All five of the player's zones are taken, so the summon works only because the victim's zone
  // is vacated first. The Level 1 monsters are no targets, as nothing in the Deck has a lower
  // Level.
  board.Activate(spell).Resolve();
  EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(stranger.IsInMainMZone(me));
  EXPECT_TRUE(stranger.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(stranger.IsDisabled());
  Card second = board.Place(me, LOCATION_HAND, 21570001);
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER, .race = RACE_FISH, .level = 1});
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(DeckSummoningSpells, TheFishsNamesakeIsSummonedOnlyWithASynchroAtActivation) {
  for (bool in_time : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 21579049);
    Card fish = board.Place(me, LOCATION_MZONE, kFish);
    Card namesake = board.Place(me, LOCATION_DECK, kFish);
    board.Fill(opponent, LOCATION_MZONE, 5);  // the room that counts is mine
    // Kept in a lambda so that the same Synchro can arrive either before activation or while the
    // link waits. Coming late it brings no summon, and the namesake goes to the hand.
    auto add_synchro = [&] {
      board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO, .race = RACE_FISH});
    };
    if (in_time) add_synchro();
    Play play = board.Activate(spell);
    (in_time ? play.Option(aux::Stringid(21579049, 3)) : play.Meanwhile(add_synchro)).Resolve();
    EXPECT_TRUE(fish.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(namesake.GetLocation(), in_time ? LOCATION_MZONE : LOCATION_HAND);
    Card second = board.Place(me, LOCATION_HAND, 21579049);
    board.Place(me, LOCATION_DECK, kFish);
    EXPECT_FALSE(board.CanActivate(second));
  }
}

// The destruction is declared for the player, the search and the summon from the Deck for no one.
TEST(DeckSummoningSpells, TheFishsSearchAndSummonAreDeclaredForNoPlayer) {
  for (bool synchro : {true, false}) {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, 21579049);
    Card fish = board.Place(opponent, LOCATION_MZONE, kFish);
    board.Place(opponent, LOCATION_DECK, kFish);
    if (synchro) board.Place(opponent, LOCATION_MZONE, {.type = TYPE_SYNCHRO, .race = RACE_FISH});
    // Inspect looks at the declarations while the link is pending. With a Synchro the card may be
    // added or summoned, so both are declared as possible; without one the search is certain and
    // is declared as an ordinary operation.
    Play play = board.Activate(spell).Inspect([&] {
      ExpectDeclared(1, CATEGORY_DESTROY, fish, opponent);
      std::optional<OperationInfo> search = synchro
                                                ? Duel::GetPossibleOperationInfo(1, CATEGORY_TOHAND)
                                                : Duel::GetOperationInfo(1, CATEGORY_TOHAND);
      std::optional<OperationInfo> summon =
          Duel::GetPossibleOperationInfo(1, CATEGORY_SPECIAL_SUMMON);
      // ASSERT leaves the lambda here, before an empty optional would be dereferenced.
      ASSERT_TRUE(search.has_value());
      EXPECT_EQ(std::tuple(search->count, search->player, search->places()),
                std::tuple(1, PLAYER_0, LOCATION_DECK));
      ASSERT_EQ(summon.has_value(), synchro);
      if (synchro) {
        EXPECT_EQ(std::tuple(summon->count, summon->player, summon->places()),
                  std::tuple(1, PLAYER_0, LOCATION_DECK));
      }
    });
    (synchro ? play.Option(aux::Stringid(21579049, 3)) : play).Resolve();
  }
}

TEST(DeckSummoningSpells, OneOfTwoFishOfANameGoesUnderTheDeckForTheOther) {
  for (bool both_stay : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_GRAVE, 21579049);
    Card first = board.Place(me, LOCATION_GRAVE, kFish);
    // A second Fish, but of another name, so the Spell still has no pair to target.
    board.Place(me, LOCATION_GRAVE, {.race = RACE_FISH});
    EXPECT_FALSE(board.CanActivate(spell));
    Card second = board.Place(me, LOCATION_GRAVE, kFish);
    // The first Choose names the two targets, the next says which of them returns to the Deck. If
    // one is banished meanwhile, that question never comes and the other stays in the Graveyard.
    Play play = board.Activate(spell).Choose({first, second});
    auto take_one = [&] { Duel::Remove(first, POS_FACEUP, REASON_EFFECT); };
    (both_stay ? play.Choose(first) : play.Meanwhile(take_one)).Resolve();
    // Sequence 0 is the bottom of the Deck.
    EXPECT_EQ(Duel::GetFieldCard(me, LOCATION_DECK, 0) == first, both_stay);
    EXPECT_EQ(second.GetLocation(), both_stay ? LOCATION_MZONE : LOCATION_GRAVE);
    Card copy = board.Place(me, LOCATION_GRAVE, 21579049);
    // Supplies a fresh pair of namesakes, so the copy is refused for the turn limit and not for
    // want of targets.
    board.Fill(me, LOCATION_GRAVE, 2, kFish);
    EXPECT_FALSE(board.CanActivate(copy));
  }
}

TEST(DeckSummoningSpells, TheFireBeastIsDestroyedInEachEndPhaseUnlessTurnedDown) {
  for (bool turned_down : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 22993208);
    Card beast = board.Place(me, LOCATION_DECK, kFireBeast);
    // The Fire Beast is in the Deck and there is room; what the Spell waits for is a monster on
    // the opponent's field.
    EXPECT_FALSE(board.CanActivate(spell));
    Card other = board.Place(opponent, LOCATION_MZONE);
    board.Activate(spell).Resolve();
    EXPECT_TRUE(beast.IsDisabled());
    // Lasts through one End Phase only. The beast survives the first attempt and, left face-up, is
    // destroyed by the second, which shows that the effect tries again; turned face-down in
    // between, it is let go.
    step::Give(other, beast, EFFECT_INDESTRUCTABLE_EFFECT, 1, RESETS_STANDARD_PHASE_END);
    board.EndTurn().Resolve();
    EXPECT_TRUE(beast.IsOnField());
    if (turned_down) {
      board.ChangePosition(opponent, beast, POS_FACEDOWN_DEFENSE).Resolve();
    }
    board.EndTurn().Resolve();
    EXPECT_EQ(beast.IsOnField(), turned_down);
  }
}

// A Fire Beast that outlived its first End Phase, went back to the Deck and was called again by a
// second copy is that copy's to destroy, not the first one's.
TEST(DeckSummoningSpells, TheFireBeastCalledAgainIsTheSecondSpellsToDestroy) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, 22993208);
  Card second = board.Place(me, LOCATION_HAND, 22993208);
  Card beast = board.Place(me, LOCATION_DECK, kFireBeast);
  Card other = board.Place(opponent, LOCATION_MZONE);
  board.Activate(first).Resolve();
  // Protection for two End Phases, because the second copy has to wait for the player's next turn
  // and the beast must still be on the field by then.
  SingleEffect(other, EFFECT_INDESTRUCTABLE_EFFECT)
      .SetValue(1)
      .SetReset(RESETS_STANDARD_PHASE_END, 2)
      .RegisterOn(beast);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  ASSERT_TRUE(beast.IsOnField());
  board.Do(opponent, [&](const Call&) { Duel::SendtoDeck(beast, SEQ_DECKTOP, REASON_EFFECT); })
      .Resolve();
  board.Activate(second).Resolve();
  ASSERT_TRUE(beast.IsOnField());
  board.EndTurn().Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_GRAVE));
  // Either copy would have put the beast in the Graveyard, so only the reason effect tells which
  // one did.
  EXPECT_EQ(beast.GetReasonEffect().GetHandler(), second);
}

TEST(DeckSummoningSpells, OnlyOneFireBeastSpellATurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 22993208);
  Card second = board.Place(me, LOCATION_HAND, 22993208);
  Group beasts = board.Fill(me, LOCATION_DECK, 2, kFireBeast);
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(spell).Choose(beasts[0]).Resolve();
  // Clears the field again; beasts[1] and the opponent's monster are still there, so all but the
  // turn limit would allow the second copy.
  board.Destroy(opponent, beasts[0]).Resolve();
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(DeckSummoningSpells, TheLevelThreeTargetIsDestroyedWhetherOrNotItsNamesakeCame) {
  for (bool comes : {true, false}) {
    Board board;
    Plain three = {.code = 700, .type = TYPE_EFFECT, .level = 3};
    Card spell = board.Place(me, LOCATION_HAND, 23269426);
    Card target = board.Place(me, LOCATION_MZONE, three);
    Card namesake = board.Place(me, LOCATION_GRAVE, three);
    // Keeps the namesake from being moved out of the Graveyard, though the Spell can still be
    // activated. The summon fails at resolution, and the target is destroyed in the End Phase all
    // the same.
    if (!comes) board.Affect(namesake, EFFECT_NECRO_VALLEY);
    board.Activate(spell).Resolve();
    EXPECT_EQ(namesake.IsDisabled(), comes);
    board.EndTurn().Resolve();
    EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(namesake.IsOnField(), comes);
  }
}

TEST(DeckSummoningSpells, WithoutRoomTheLevelThreeTargetIsSpared) {
  Board board;
  Plain three = {.code = 700, .type = TYPE_EFFECT, .level = 3};
  Card spell = board.Place(me, LOCATION_HAND, 23269426);
  Card target = board.Place(me, LOCATION_MZONE, three);
  Card namesake = board.Place(me, LOCATION_GRAVE, three);
  // Four arrivals and the target make five. With no zone left the Spell does not get as far as
  // marking the target, unlike a summon that is tried and fails.
  board.Activate(spell).Meanwhile([&] { board.Fill(me, LOCATION_MZONE, 4); }).Resolve();
  EXPECT_TRUE(namesake.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(target.IsOnField());
}

TEST(DeckSummoningSpells, ALargeAndASmallMachineComeIfOnlyMachinesAttack) {
  // Each obstacle breaks one condition: equal numbers (1 to 1), a single free zone for two
  // monsters, a limit of one summon at a time, an attack by a non-Machine, or no Machine above
  // Level 4.
  enum Obstacle { kNone, kOutnumbering, kOneZone, kOneAtATime, kAttacked, kBothSmall };
  for (Obstacle obstacle : {kNone, kOutnumbering, kOneZone, kOneAtATime, kAttacked, kBothSmall}) {
    SCOPED_TRACE(obstacle);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 25274141);
    Card warrior = board.Fill(me, LOCATION_MZONE, obstacle == kOneZone ? 4 : 1)[0];
    Group theirs = board.Fill(opponent, LOCATION_MZONE, obstacle == kOutnumbering ? 1 : 5, {},
                              {POS_FACEUP_DEFENSE});
    Group machines;
    for (int level : {4, obstacle == kBothSmall ? 3 : 5}) {
      machines.AddCard(board.Place(me, LOCATION_DECK,
                                   {.type = TYPE_EFFECT, .race = RACE_MACHINE, .level = level}));
    }
    if (obstacle == kOneAtATime) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    if (obstacle == kAttacked) board.Attack(warrior, theirs[0]).Resolve();
    ASSERT_EQ(board.CanActivate(trap), obstacle == kNone);
    if (obstacle != kNone) continue;
    board.Activate(trap).Choose(machines).Resolve();
    for (Card c : machines) EXPECT_TRUE(c.IsOnField() && c.IsDefensePos() && c.IsDisabled());
    Card copy = board.Place(me, LOCATION_SZONE, 25274141);
    // A new pair for the copy. The player has three monsters against five and two zones free, so
    // every other condition holds and the refusal is the turn limit.
    for (int level : {4, 5}) {
      board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .race = RACE_MACHINE, .level = level});
    }
    EXPECT_FALSE(board.CanActivate(copy));
    Card attacker = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
    EXPECT_TRUE(board.CanAttack(attacker));
    EXPECT_FALSE(board.CanAttack(warrior));
  }
}

TEST(DeckSummoningSpells, TheMachineTrapSearchesOnlyWhenItLeftFaceDown) {
  Board board;
  Card wanted = board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE, .level = 10});
  Card activated = board.Place(me, LOCATION_SZONE, 25274141);
  Group pair;
  for (int level : {4, 5}) {
    pair.AddCard(board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE, .level = level}));
  }
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(activated).Choose(pair).Resolve();
  Card set = board.Place(me, LOCATION_SZONE, 25274141);
  Card after = board.Place(opponent, LOCATION_HAND);
  // The copy that was activated went to the Graveyard face-up and must stay silent, while the one
  // destroyed face-down searches. Having activated the trap this turn does not use up the search.
  board.DestroyAmidEffect(opponent, set, after).NeverOffering(activated).Trigger(set, 1).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  // Once a turn: a second Set copy gone finds a Machine but is not offered.
  board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE, .level = 10});
  Card again = board.Place(me, LOCATION_SZONE, 25274141);
  board.Destroy(opponent, again).NeverOffering(again).Resolve();
}

TEST(DeckSummoningSpells, EachOptionOfTheDinosaurSpellServesOnceATurn) {
  for (Race race : {RACE_FIEND, RACE_PYRO}) {
    Board board;
    Group spells;
    for (int i = 0; i < 3; ++i) spells.AddCard(board.Place(me, LOCATION_HAND, 28653611));
    Group dinosaurs =
        board.Fill(me, LOCATION_DECK, 2, {.attribute = ATTRIBUTE_WATER, .race = RACE_DINOSAUR});
    Group fire =
        board.Fill(me, LOCATION_GRAVE, 2,
                   {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_FIRE, .race = race, .level = 6});
    // Leaves a single free zone, which the Dinosaur takes. The second Spell can summon only
    // because the Dinosaur is given up for it.
    board.Fill(me, LOCATION_MZONE, 4);
    board.Place(opponent, LOCATION_MZONE);
    board.Affect(opponent, EFFECT_CANNOT_SPECIAL_SUMMON);  // it is not the one who summons
    board.Activate(spells[0])
        .Option(aux::Stringid(28653611, 1))
        .Choose(dinosaurs[0])
        .Yes()
        .Resolve();
    EXPECT_TRUE(dinosaurs[0].IsOnField());
    board.Activate(spells[1]).Choose(dinosaurs[0]).Choose(fire[0]).Resolve();
    EXPECT_TRUE(fire[0].IsOnField());
    // A Fiend keeps its effects, and the Pyro shows that other races come negated.
    EXPECT_EQ(fire[0].IsDisabled(), race != RACE_FIEND);
    EXPECT_FALSE(board.CanActivate(spells[2]));
  }
}

TEST(DeckSummoningSpells, AppliedByAnotherCardTheDinosaurSpellCostsAndCountsNothing) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 28653611);
  Card copier = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  // Only the target and the operation are borrowed, so neither the cost nor the turn count of the
  // Spell's own activation comes along.
  Ignition(copier, LOCATION_MZONE)
      .SetTarget(spell.GetActivateEffect().GetTarget())
      .SetOperation(spell.GetActivateEffect().GetOperation())
      .Register();
  board.Fill(me, LOCATION_MZONE, 3);
  Group fire = board.Fill(me, LOCATION_DECK, 2, {.attribute = ATTRIBUTE_FIRE, .level = 6});
  board.Activate(copier).Choose(fire[0]).Resolve();
  // Four monsters and the new one make five, so none was given up. The copier is then stuck for
  // lack of room, while the Spell can still make room by paying its cost.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 5);
  EXPECT_FALSE(board.CanActivate(copier));
  EXPECT_TRUE(board.CanActivate(spell));
}

TEST(DeckSummoningSpells, RevealedNormalMonstersWithoutRoomGoToTheGraveyard) {
  struct Case {
    int arriving;
    bool one_at_a_time;
    int summoned;
  };
  // The first number is how many monsters arrive while the link waits: four leave one zone, so one
  // of the two small monsters is summoned and the other goes to the Graveyard. Five leave none,
  // and both go there.
  for (Case c : {Case{0, false, 2}, {4, false, 1}, {0, true, 1}, {5, false, 0}}) {
    Board board({.deck = 0});
    Card spell = board.Place(me, LOCATION_HAND, 30531525);
    Group small = board.Fill(me, LOCATION_DECK, 2, {.level = 3});
    board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .level = 3});
    // Three cards are too few to reveal; the fourth, placed next, makes the activation legal.
    EXPECT_FALSE(board.CanActivate(spell));
    board.Place(me, LOCATION_DECK);
    if (c.one_at_a_time) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    Play play =
        board.Activate(spell).Meanwhile([&] { board.Fill(me, LOCATION_MZONE, c.arriving); });
    (c.summoned == 1 ? play.Choose(small[0]) : play).Resolve();
    EXPECT_EQ(small.FilterCount(&Card::IsOnField), c.summoned);
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 2);
    EXPECT_EQ(Duel::GetLP(me), 7200);
  }
}

TEST(DeckSummoningSpells, TheRevealedDeckIsShuffledThoughNothingLeftIt) {
  Board board({.deck = 0});
  Card spell = board.Place(me, LOCATION_HAND, 30531525);
  // Level 4 is above what the Spell takes, so all four cards stay in the Deck.
  board.Fill(me, LOCATION_DECK, 4, {.level = 4});
  auto shuffles = [&] { return std::ranges::count(board.Log(), "P1 shuffles the Deck"); };
  // Counted before activation because setting up the board may have logged shuffles of its own.
  auto before = shuffles();
  board.Activate(spell).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 4);
  EXPECT_EQ(shuffles(), before + 1);
}

}  // namespace

// Its Graveyard search pays by banishing the Spell and never reads it again: put back in the
// Graveyard while the link waits, the Spell does not stop the search.
TEST(DeckSummoningSpells, TheInsectSpellsSearchGoesOnWhereverTheBanishedSpellWent) {
  Board board;
  // Starts in the Graveyard, since it has to be there before the Synchro falls.
  Card spell = board.Place(me, LOCATION_GRAVE, 21056275);
  Card wanted = board.Place(me, LOCATION_DECK, 52838896);
  Card synchro = board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO, .race = RACE_INSECT});
  board.Destroy(opponent, synchro)
      .Trigger(spell)
      .Meanwhile([&] { Duel::SendtoGrave(spell, REASON_EFFECT | REASON_RETURN); })
      .Resolve();
  // Shows that the Spell really was moved back after being banished as the cost, so the search
  // that follows is not the ordinary case.
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
}
