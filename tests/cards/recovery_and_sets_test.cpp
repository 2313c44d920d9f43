/*
 * Checks cards that return others from the Graveyard or the banished pile to the hand, and cards
 * that set Traps: what they accept as a target, what they cost, what they show the opponent and
 * how often they work. Most tests first make an activation illegal by one missing condition, then
 * supply it and play the card through. Locks and once-per-turn limits are tested by asking
 * CanActivate again later. A plain card needs an activation registered by the test before such a
 * question means anything.
 */
#include "board.h"

namespace {

constexpr Passcode kSetter = 15943341, kDiscardAll = 16255442, kBattleReturn = 19827717,
                   kEquipReturn = 20188127, kFishReturn = 21507589, kTrapSetter = 22377092,
                   kLightReturn = 2362787, kPairReturn = 23701465, kContinuousSetter = 24425055,
                   kSpellcasterReturn = 24721709, kPsychicReturn = 25401880,
                   kSpellReturn = 29228529;
// The cards that kSetter and kPairReturn look for by name. The tests register the Trap's
// activation themselves, with whatever operation they need.
constexpr Passcode kNamedTrap = 62279055, kNamedMonster = 72989439;

constexpr Plain kLight = {.attribute = ATTRIBUTE_LIGHT};
constexpr Plain kSpell = {.type = TYPE_SPELL};

TEST(RecoveryAndSets, EachRecoveryWantsItsOwnKindOfCard) {
  // One recovery card, the place it takes cards from, a card it accepts and one that it must
  // refuse.
  struct Case {
    Passcode code;
    Location place;
    Plain wanted, near_miss;
    // How many matching cards the recovery needs before it can be activated; the Fish rows need
    // two.
    int count = 1;
  };
  // A near miss differs in one property. The Spellcaster recovery has two rows because it asks for
  // both an Effect Monster and the Type, and each row takes one of these away.
  for (const Case& c :
       {Case{kEquipReturn, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_EQUIP}, kSpell},
        {kFishReturn, LOCATION_REMOVED, {.race = RACE_SEASERPENT}, {.race = RACE_DRAGON}, 2},
        {kFishReturn, LOCATION_REMOVED, {.race = RACE_AQUA}, {.race = RACE_WARRIOR}, 2},
        {kLightReturn, LOCATION_REMOVED, kLight, {.attribute = ATTRIBUTE_DARK}},
        {kSpellcasterReturn,
         LOCATION_GRAVE,
         {.type = TYPE_EFFECT, .race = RACE_SPELLCASTER},
         {.race = RACE_SPELLCASTER}},
        {kSpellcasterReturn,
         LOCATION_GRAVE,
         {.type = TYPE_EFFECT, .race = RACE_SPELLCASTER},
         {.type = TYPE_EFFECT, .race = RACE_FIEND}},
        {kPsychicReturn, LOCATION_REMOVED, {.race = RACE_PSYCHIC}, {.race = RACE_FAIRY}},
        {kSpellReturn, LOCATION_GRAVE, kSpell, {}}}) {
    SCOPED_TRACE(c.code);
    for (bool wanted : {true, false}) {
      Board board;
      Card card = board.Place(me, LOCATION_HAND, c.code);
      // Two Spells pay for the costs that take cards from the hand: one discard for kFishReturn,
      // or two Spells for kSpellReturn.
      board.Fill(me, LOCATION_HAND, 2, kSpell);
      // The opponent holds the full number of matching cards, so the false pass also shows that
      // those do not count.
      board.Fill(opponent, c.place, c.count, c.wanted);
      // My side starts one card short and the next line decides. For a count of 2, one match plus
      // the wanted card makes two, while one match plus the near miss leaves one.
      board.Fill(me, c.place, c.count - 1, c.wanted);
      board.Place(me, c.place, wanted ? c.wanted : c.near_miss);
      EXPECT_EQ(board.CanActivate(card), wanted);
    }
  }
}

TEST(RecoveryAndSets, ABanishedCardMustBeFaceUpWhereTheRecoveryNamesIt) {
  for (Passcode code : {kFishReturn, kLightReturn, kPsychicReturn}) {
    SCOPED_TRACE(code);
    Board board;
    Card card = board.Place(me, LOCATION_HAND, code);
    board.Place(me, LOCATION_HAND);
    // A LIGHT Fish suits both the Fish and the Light recovery, so only the Psychic one needs
    // another Type.
    Plain monster = {.attribute = ATTRIBUTE_LIGHT, .race = RACE_FISH};
    if (code == kPsychicReturn) monster.race = RACE_PSYCHIC;
    board.Place(me, LOCATION_REMOVED, monster);
    board.Place(me, LOCATION_REMOVED, monster, {.position = POS_FACEDOWN});
    // One card is face-up and one face-down. That is enough for the recoveries that need a single
    // card but not for the Fish recovery, which needs two face-up; the next card placed supplies
    // the second.
    EXPECT_EQ(board.CanActivate(card), code != kFishReturn);
    board.Place(me, LOCATION_REMOVED, monster);
    EXPECT_TRUE(board.CanActivate(card));
  }
}

TEST(RecoveryAndSets, TheCostsArePaid) {
  Board board;
  Card light = board.Place(me, LOCATION_HAND, kLightReturn);
  Card monster = board.Place(me, LOCATION_REMOVED, kLight);
  board.Activate(light).Resolve();
  // The cost is 800 Life Points, from 8000 to 7200.
  EXPECT_EQ(Duel::GetLP(me), 7200);
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(monster, opponent));

  // One point short of the 800 refuses the activation, while exactly 800 allows it even though
  // paying would leave 0.
  Duel::SetLP(me, 799);
  Card psychic = board.Place(me, LOCATION_HAND, kPsychicReturn);
  board.Place(me, LOCATION_REMOVED, {.race = RACE_PSYCHIC});
  EXPECT_FALSE(board.CanActivate(psychic));
  Duel::SetLP(me, 800);
  EXPECT_TRUE(board.CanActivate(psychic));

  Card spells = board.Place(me, LOCATION_HAND, kSpellReturn);
  Card target = board.Place(me, LOCATION_GRAVE, kSpell);
  Group sent = board.Fill(me, LOCATION_HAND, 2, kSpell);
  // The cost is chosen first and the target second. By then the two Spells sent as the cost may
  // lie in the Graveyard beside the target, so the target has to be named.
  board.Activate(spells).Choose(sent).Choose(target).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_HAND));
  for (Card spell : sent) {
    EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
    // The Spells are sent and not discarded, unlike the Fish recovery's cost in the next test.
    EXPECT_FALSE(spell.IsReason(REASON_DISCARD));
  }
}

TEST(RecoveryAndSets, TargetsThatLeftStayWhereTheyWent) {
  {  // the Fish recovery returns the one that is left, and shows it
    Board board;
    Card card = board.Place(me, LOCATION_HAND, kFishReturn);
    Card discarded = board.Place(me, LOCATION_HAND);
    Group fish = board.Fill(me, LOCATION_REMOVED, 2, {.race = RACE_FISH});
    // One of the two targets leaves the banished pile before resolution, and the other must still
    // come back.
    board.Activate(card).Meanwhile([&] { Duel::SendtoGrave(fish[0], REASON_EFFECT); }).Resolve();
    EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE) && discarded.IsReason(REASON_DISCARD));
    EXPECT_TRUE(fish[0].IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(fish[1].IsLocation(LOCATION_HAND));
    EXPECT_TRUE(board.WasShown(fish[1], opponent));
  }
  {  // the pair recovery returns both or neither, and shows nothing
    Board board;
    Card card = board.Place(me, LOCATION_HAND, kPairReturn);
    board.Place(opponent, LOCATION_MZONE, kNamedMonster);
    // Face-down banished cards are valid here, unlike for the recoveries tested above, and they
    // return without being revealed.
    Group banished = board.Fill(me, LOCATION_REMOVED, 2, {}, {.position = POS_FACEDOWN});
    board.Activate(card).Resolve();
    // The activated card has left the hand, so the two cards counted are the returned pair.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2);
    EXPECT_FALSE(board.WasShown(banished[0], opponent) || board.WasShown(banished[1], opponent));
    Card again = board.Place(me, LOCATION_HAND, kPairReturn);
    Group more = board.Fill(me, LOCATION_REMOVED, 2);
    // With one of the pair gone, the remaining card must not come back alone.
    board.Activate(again).Meanwhile([&] { Duel::SendtoGrave(more[0], REASON_EFFECT); }).Resolve();
    EXPECT_TRUE(more[1].IsLocation(LOCATION_REMOVED));
  }
  {  // the Spellcaster must still be one, and is not shown
    Board board;
    Card card = board.Place(me, LOCATION_HAND, kSpellcasterReturn);
    Card caster = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .race = RACE_SPELLCASTER});
    // The target stays in the Graveyard but changes Type before resolution, so the recovery has to
    // test the Type again when it resolves.
    board.Activate(card)
        .Meanwhile([&] { board.Affect(caster, EFFECT_CHANGE_RACE, RACE_FISH); })
        .Resolve();
    EXPECT_TRUE(caster.IsLocation(LOCATION_GRAVE));
    // A fresh Spellcaster rules out a missing target, so the refusal shows that the use is spent
    // although nothing came back.
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .race = RACE_SPELLCASTER});
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSpellcasterReturn)));
  }
}

TEST(RecoveryAndSets, TheSpellcasterComesBackUnshown) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kSpellcasterReturn);
  Card caster = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .race = RACE_SPELLCASTER});
  board.Activate(card).Resolve();
  EXPECT_TRUE(caster.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.WasShown(caster, opponent));
}

TEST(RecoveryAndSets, UpToTwoBanishedPsychicsComeBackShown) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kPsychicReturn);
  Group psychics = board.Fill(me, LOCATION_REMOVED, 3, {.race = RACE_PSYCHIC});
  // Three Psychics are available, but the choice is capped at two and the third must stay
  // banished.
  board.Activate(card).AtMost(2).Choose({psychics[0], psychics[1]}).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7200);
  for (Card psychic : {psychics[0], psychics[1]}) {
    EXPECT_TRUE(psychic.IsLocation(LOCATION_HAND));
    EXPECT_TRUE(board.WasShown(psychic, opponent));
  }
  EXPECT_TRUE(psychics[2].IsLocation(LOCATION_REMOVED));
}

TEST(RecoveryAndSets, ThePairRecoveryNeedsANamedMonsterFaceUpOnEitherField) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kPairReturn);
  // The two banished cards are present from the start, so only the named monster's position
  // changes between the two checks.
  board.Fill(me, LOCATION_REMOVED, 2);
  Card named =
      board.Place(opponent, LOCATION_MZONE, kNamedMonster, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(card));
  Duel::ChangePosition(named, POS_FACEUP_ATTACK);
  EXPECT_TRUE(board.CanActivate(card));
}

TEST(RecoveryAndSets, TheWholeHandIsTradedForAsManyLightCards) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kDiscardAll);
  Card discarded_light = board.Place(me, LOCATION_HAND, kLight);
  board.Fill(me, LOCATION_HAND, 2);
  Group light = board.Fill(me, LOCATION_GRAVE, 2, kLight);
  // Besides the card itself the hand holds three cards, which calls for three LIGHT monsters in
  // the Graveyard, and there are two. The LIGHT monster about to be discarded is not counted in
  // advance.
  EXPECT_FALSE(board.CanActivate(card));
  Card third = board.Place(me, LOCATION_GRAVE, kLight);
  // On resolution the discarded LIGHT monster lies in the Graveyard and may be chosen. Three cards
  // were discarded and three come back, which leaves light[1] behind.
  board.Activate(card).Choose({discarded_light, light[0], third}).Resolve();
  EXPECT_TRUE(discarded_light.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(third, opponent));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 3);
  EXPECT_TRUE(light[1].IsLocation(LOCATION_GRAVE));
}

TEST(RecoveryAndSets, OnlyAMonsterLostInBattleThisTurnComesBackAtTheEndPhase) {
  for (bool by_battle : {true, false}) {
    SCOPED_TRACE(by_battle);
    Board board;
    Card card = board.Place(me, LOCATION_HAND, kBattleReturn);
    board.Place(me, LOCATION_HAND, kSpell);
    EXPECT_FALSE(board.CanActivate(card));  // the cost is a monster
    Card cost = board.Place(me, LOCATION_HAND);
    Card loser = board.Place(me, LOCATION_MZONE);
    board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    // The card is played before the loss and acts only in the End Phase, so it has to recognise a
    // monster destroyed after its activation.
    board.Activate(card).Resolve();
    EXPECT_TRUE(cost.IsLocation(LOCATION_GRAVE));
    if (by_battle) {
      board.Attack(loser, Duel::GetFieldCard(opponent, LOCATION_MZONE, 0)).Resolve();
    } else {
      board.Destroy(opponent, loser).Resolve();
    }
    EXPECT_TRUE(loser.IsLocation(LOCATION_GRAVE));
    board.EndTurn().Resolve();
    // In the second pass the monster is destroyed by an effect and stays in the Graveyard. The
    // monster paid as the cost lies there in both passes and does not take its place.
    EXPECT_EQ(loser.IsLocation(LOCATION_HAND), by_battle);
    EXPECT_EQ(board.WasShown(loser, opponent), by_battle);
  }
}

TEST(RecoveryAndSets, TheEndPhaseReturnsOneMonsterOnly) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kBattleReturn);
  board.Place(me, LOCATION_HAND);
  Group losers = board.Fill(me, LOCATION_MZONE, 2);
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Activate(card).Resolve();
  board.Attack(losers[0], wall).Resolve();
  board.Attack(losers[1], wall).Resolve();
  // Both monsters were lost in battle this turn, so one must be chosen and the other stays.
  board.EndTurn().Choose(losers[1]).Resolve();
  EXPECT_TRUE(losers[1].IsLocation(LOCATION_HAND));
  EXPECT_TRUE(losers[0].IsLocation(LOCATION_GRAVE));
}

TEST(RecoveryAndSets, TheReturnedEquipCardStaysLockedThisTurnEvenOnTheField) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kEquipReturn);
  Card equip = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL | TYPE_EQUIP});
  // A plain Equip Spell needs an activation of its own here, or the refusals below would hold even
  // without the lock.
  Activation(equip).Register();
  board.Place(me, LOCATION_MZONE);
  board.Activate(card).Resolve();
  EXPECT_TRUE(equip.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(equip, opponent));
  EXPECT_FALSE(board.CanActivate(equip));
  // Setting the card moves it out of the hand, and the lock must follow it to the field.
  board.Set(equip).Resolve();
  EXPECT_FALSE(board.CanActivate(equip));
  // Two turn ends lead back to my turn, where the Equip Card can be activated; so it was the lock
  // that refused it before.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(equip));
}

TEST(RecoveryAndSets, TheNamedTrapSetFromTheDeckMayBeActivatedAtOnce) {
  // The Trap is set from either place, but a Trap set this turn normally has to wait, and only the
  // one from the Deck is exempt.
  for (Location from : {LOCATION_DECK, LOCATION_GRAVE}) {
    SCOPED_TRACE(from);
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, kSetter);
    Card named = board.Place(me, from, kNamedTrap);
    Activation(named).Register();
    board.Activate(card).Resolve();
    EXPECT_TRUE(named.IsLocation(LOCATION_SZONE) && named.IsFacedown());
    EXPECT_EQ(board.CanActivate(named), from == LOCATION_DECK);
  }
}

// The named Trap's activation in these tests: 500 damage to each player.
void DamageEach(const Call& call) {
  Duel::Damage(call.tp, 500, REASON_EFFECT);
  Duel::Damage(call.Opponent(), 500, REASON_EFFECT);
}

TEST(RecoveryAndSets, FromTheGraveyardTheNamedTrapsDamageIsDoubledOnce) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kSetter);
  Card named = board.Place(me, LOCATION_SZONE, kNamedTrap, {.position = POS_FACEDOWN});
  Activation(named).SetOperation(DamageEach).Register();
  Card other = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Activation(other).Does(action::DamageOpponent(500)).Register();
  board.Activate(other).Resolve();  // not the named card: not answered
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  // The card answers from the Graveyard by banishing itself. The opponent takes 1000 in place of
  // 500, from 7500 to 6500, while my own 500 stays as it is.
  board.Activate(named).Respond(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetLP(opponent), 6500);
  EXPECT_EQ(Duel::GetLP(me), 7500);  // only the opponent's damage is doubled
  Card copy = board.Place(me, LOCATION_GRAVE, kSetter);
  // A second copy in the Graveyard and a second named Trap meet every other condition, so the
  // missing offer is due to the limit. The damage is a plain 500, from 6500 to 6000.
  Card second = board.Place(me, LOCATION_SZONE, kNamedTrap, {.position = POS_FACEDOWN});
  Activation(second).SetOperation(DamageEach).Register();
  board.Activate(second).NeverOffering(copy).Resolve();  // once per turn
  EXPECT_EQ(Duel::GetLP(opponent), 6000);
}

TEST(RecoveryAndSets, TheOpponentsNamedTrapIsNotAnswered) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kSetter);
  Card named = board.Place(opponent, LOCATION_SZONE, kNamedTrap, {.position = POS_FACEDOWN});
  // The opponent activates this Trap, so its 500 damage falls on me, and it is not doubled.
  Activation(named).Does(action::DamageOpponent(500)).Register();
  board.Activate(named).NeverOffering(card).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
}

TEST(RecoveryAndSets, TheNormalTrapSetAfterTheDestructionNeedsThreeTrapsInTheGraveyard) {
  for (int traps : {2, 3}) {
    SCOPED_TRACE(traps);
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, kTrapSetter);
    Card victim = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
    board.Place(me, LOCATION_DECK, kTrapSetter);  // never its own name
    Card normal = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
    Activation(normal).Register();
    // One fewer than the number under test, because the resolved card adds itself. With traps at
    // 3, two are placed and the third is the card, which makes the set Trap usable at once; with 2
    // it has to wait.
    board.Fill(me, LOCATION_GRAVE, traps - 1, {.type = TYPE_TRAP});
    board.Activate(card).Resolve();  // and this card goes to the Graveyard
    EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(normal.IsLocation(LOCATION_SZONE));
    EXPECT_EQ(board.CanActivate(normal), traps == 3);
    Card copy = board.Place(me, LOCATION_SZONE, kTrapSetter);
    // The second copy again gets a face-up Spell to destroy and a Trap to set, so only the limit
    // by name can refuse it.
    board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
    board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
    EXPECT_FALSE(board.CanActivate(copy));  // once per turn by name
  }
}

TEST(RecoveryAndSets, WithEveryZoneFullOnlyADestroyedZoneMakesRoomForTheTrap) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kTrapSetter);
  board.Place(me, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  // The card and these three Spells fill four of the five zones, so the first check still has a
  // free one. The next Spell fills the last zone, and room must then come from the destruction.
  Group spells = board.Fill(me, LOCATION_SZONE, 3, kSpell, {.position = POS_FACEUP});
  EXPECT_TRUE(board.CanActivate(card));
  Card last = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  EXPECT_TRUE(board.CanActivate(card));
  Card field = Duel::GetFieldCard(me, LOCATION_FZONE, 0);
  // The Field Spell is not offered, because destroying it would free no zone for the Trap.
  board.Activate(card).Offering({spells[0], spells[1], spells[2], last}).Choose(last).Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_FZONE));
  // The set Trap came out of the Deck; had it stayed there, the count would be one higher.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 5);
}

TEST(RecoveryAndSets, AnyCardPaysForAContinuousTrapInTheGraveyard) {
  for (Location at : {LOCATION_GRAVE, LOCATION_REMOVED}) {
    Board board;
    Card card = board.Place(me, LOCATION_HAND, kContinuousSetter);
    Card trap = board.Place(me, at, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
    EXPECT_FALSE(board.CanActivate(card));  // the card itself cannot pay for itself
    // This card can be discarded, so the check that follows turns only on whether the Continuous
    // Trap is in the Graveyard or banished.
    board.Place(me, LOCATION_HAND);
    EXPECT_EQ(board.CanActivate(card), at == LOCATION_GRAVE);
    if (at == LOCATION_GRAVE) {
      board.Activate(card).Resolve();
      EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE));
    }
  }
}

TEST(RecoveryAndSets, TheDiscardedContinuousTrapIsSetAndMayBeActivatedAtOnce) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kContinuousSetter);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_TRAP});
  EXPECT_FALSE(board.CanActivate(card));  // nothing to discard
  // The only other card in the hand is both the discard and the Trap to be set, so the activation
  // is legal although the Graveyard holds no Continuous Trap yet.
  Card trap = board.Place(me, LOCATION_HAND, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  Activation(trap).Register();
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP | TYPE_CONTINUOUS});  // not from the Deck
  board.Activate(card).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsFacedown() && trap.IsControler(me));
  // The Trap was discarded first and set from the Graveyard, not straight from the hand.
  EXPECT_TRUE(trap.IsPreviousLocation(LOCATION_GRAVE));
  EXPECT_TRUE(board.CanActivate(trap));
}

}  // namespace
