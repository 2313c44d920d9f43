/*
 * Plays single turns of a simulated duel to check when a set of revival cards may be activated and
 * what they leave behind. A test places cards on a Board, asks CanActivate, then activates a card
 * and scripts the players' answers on the returned Play, and Resolve carries the chain out before
 * the state is read. Changes made inside Meanwhile fall between activation and resolution, which
 * is how lost targets and filled zones are produced. Two EndTurn calls bring the turn back to the
 * same player, so limits that last a turn can be seen to lapse.
 */
#include "board.h"

namespace {

constexpr Plain kXyz = {.type = TYPE_XYZ | TYPE_EFFECT};
constexpr Plain kInsect = {.type = TYPE_EFFECT, .race = RACE_INSECT, .level = 3};
// The fixed code makes two of these namesakes of one another, which 19942835 needs: it looks in
// the Deck for the name of its target.
constexpr Plain kZombie = {.code = 700, .race = RACE_ZOMBIE};
constexpr Plain kWater = {.attribute = ATTRIBUTE_WATER};

// Wraps the banishment as a callback for Meanwhile. The card is captured by value, so the callback
// may outlive the argument it was made from.
std::function<void()> Banishing(Card card) {
  return [card] { Duel::Remove(card, POS_FACEUP, REASON_EFFECT); };
}

// Gives a card exactly the free zones it needs, sees it offered, then takes one zone away and sees
// it refused. Nothing else changes between the two checks, so the zone alone makes the difference.
TEST(RevivalSpells, NoneIsOfferedWithoutTheZonesThatItNeeds) {
  struct Case {
    Passcode code;
    Plain monster;
    // Free Main Monster Zones the card needs; 10971759 needs two because it brings two monsters at
    // once.
    int zones = 1;
  };
  // The first row names Case so that the braced list has a type to be deduced from; the rows after
  // it can then use bare braces.
  for (const Case& c : {Case{10971759, kInsect, 2},
                        {19885332, {.race = RACE_FISH}},
                        {19942835, kZombie},
                        {20899496, {}},
                        {2204140, kZombie},
                        {26708437, kXyz},
                        {28741524, {.race = RACE_PSYCHIC, .level = 2}},
                        {28958464, {}}}) {
    SCOPED_TRACE(c.code);
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, c.code);
    // Both Graveyards get two monsters, because some of these cards take from the player's
    // Graveyard and others need something in the opponent's.
    for (Player p : BOTH_PLAYERS) board.Fill(p, LOCATION_GRAVE, 2, c.monster);
    // Without this namesake in the Deck 19942835 would be refused with zones to spare.
    board.Place(me, LOCATION_DECK, kZombie);
    // With zones = 2 this places 3 monsters and leaves 2 of the 5 zones free; with zones = 1 it
    // places 4 and leaves 1.
    board.Fill(me, LOCATION_MZONE, 5 - c.zones);
    EXPECT_TRUE(board.CanActivate(card));
    board.Place(me, LOCATION_MZONE);
    EXPECT_FALSE(board.CanActivate(card));
  }
}

TEST(RevivalSpells, EachNameIsActivatedOnceATurn) {
  struct Case {
    Passcode code;
    Plain monster;
    // Monsters targeted and also revived, since the field count is later compared with this same
    // number.
    int targets = 1;
    int picks = 1;  // and the namesake to banish
  };
  for (const Case& c : {Case{10971759, kInsect, 2},
                        {19885332, {.race = RACE_FISH}},
                        {19942835, kZombie, 1, 2},
                        {20899496, {}},
                        {28958464, {}}}) {
    SCOPED_TRACE(c.code);
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, c.code);
    Card copy = board.Place(me, LOCATION_SZONE, c.code);
    // Four in each Graveyard leave enough for the copy: even after two Insects have come back, two
    // more remain, so a lack of targets cannot explain its refusal.
    for (Player p : BOTH_PLAYERS) board.Fill(p, LOCATION_GRAVE, 4, c.monster);
    // One namesake is banished by the first spell, and the other stays for the copy to find.
    board.Fill(me, LOCATION_DECK, 2, kZombie);
    Play play = board.Activate(card).ChooseAny(c.targets);
    (c.picks > 1 ? play.ChooseAny() : play).Resolve();
    // The field began empty, so its monster count is the number revived.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), c.targets);
    EXPECT_FALSE(board.CanActivate(copy));
  }
}

TEST(RevivalSpells, TheRevivedXyzTakesOneOfTheOpponentsMaterials) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 10275411);
  Card copy = board.Place(me, LOCATION_SZONE, 10275411);
  Card revived = board.Place(me, LOCATION_GRAVE, kXyz);
  // A second Xyz Monster remains in the Graveyard as a target for the copy, which must be refused
  // for its name and not for want of a target.
  board.Place(me, LOCATION_GRAVE, kXyz);
  board.Attach(board.Place(me, LOCATION_MZONE, kXyz));
  // My own Xyz Monster holds a material here and the trap is still refused: the material has to
  // come from the opponent's side.
  EXPECT_FALSE(board.CanActivate(trap));
  Card holder = board.Place(opponent, LOCATION_MZONE, kXyz);
  // Two materials are attached so that the trap has a real choice, and so that one is left on the
  // holder when the copy is tried.
  Card material = board.Attach(holder);
  board.Attach(holder);
  int detached = 0;
  // The counter is captured by reference and must stay alive until the chain has resolved. Taking
  // the material has to raise the detach event on the monster that lost it, once for the one card
  // moved.
  Watcher(holder, EVENT_DETACH_MATERIAL).SetOperation([&](const Call&) { ++detached; }).Register();
  board.Activate(trap).Choose(revived).Choose(material).Resolve();
  EXPECT_EQ(material.GetOverlayTarget(), revived);
  EXPECT_EQ(detached, 1);
  EXPECT_FALSE(board.CanActivate(copy));  // once per turn by name
}

TEST(RevivalSpells, TwoInsectsComeNegatedTogetherOrNotAtAll) {
  // The order of the names matters: the check on the first Insect uses change < kOneZone, so the
  // changes that spoil one target come before those that leave room for just one monster.
  enum Change { kNone, kOneGone, kOneBarred, kOneZone, kOneAtATime };
  for (Change change : {kNone, kOneGone, kOneBarred, kOneZone, kOneAtATime}) {
    SCOPED_TRACE(change);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 10971759);
    Group insects = board.Fill(me, LOCATION_GRAVE, 2, kInsect);
    // No choice is scripted, as the two Insects are the sole candidates for the two targets.
    board.Activate(trap)
        .Meanwhile([&] {
          if (change == kOneGone) Banishing(insects[1])();
          if (change == kOneBarred) insects[1].AddCannotBeSpecialSummoned();
          // Four monsters leave one zone of five for two Insects, so neither comes.
          if (change == kOneZone) board.Fill(me, LOCATION_MZONE, 4);
          // This effect on the player forbids summoning two monsters at the same time, which stops
          // the pair even though the zones are free.
          if (change == kOneAtATime) board.Affect(me, CARD_BLUEEYES_SPIRIT);
        })
        .Resolve();
    // When the second Insect is gone or barred, the first still comes alone. With one zone or the
    // one-at-a-time effect, both stay in the Graveyard.
    EXPECT_EQ(insects[0].IsOnField(), change < kOneZone);
    EXPECT_EQ(insects[1].IsOnField(), change == kNone);
    // The negation must sit on the monsters that arrived and not on those left behind, so the two
    // answers are compared card by card.
    for (Card c : insects)
      EXPECT_EQ(static_cast<bool>(c.IsHasEffect(EFFECT_DISABLE)), c.IsOnField());
  }
}

TEST(RevivalSpells, InsectsTakeTheBanishedRankForTheTurn) {
  Board board;
  Card trap = board.Place(me, LOCATION_GRAVE, 10971759);
  Card insect = board.Place(me, LOCATION_MZONE, kInsect);
  Card warrior = board.Place(me, LOCATION_HAND);
  // Rank 3 equals the Insect's Level, so banishing this one would change nothing and it does not
  // make the effect available.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_XYZ, .level = 3});
  // An Xyz Monster on the field is no substitute for one in the Graveyard.
  board.Place(me, LOCATION_MZONE, kXyz);
  EXPECT_FALSE(board.CanActivate(trap));
  // Rank 6 differs from Level 3, and this card alone turns the refusal into an offer.
  Card xyz = board.Place(me, LOCATION_GRAVE, {.type = TYPE_XYZ, .level = 6});
  board.Activate(trap).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_REMOVED) && trap.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(insect.GetLevel(), 6);
  // After the effect the player may Special Summon Insects and nothing else, so the same question
  // is asked for a monster of another Type and for an Insect.
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, warrior));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kInsect)));
  // Both the changed Level and the summoning limit end with the turn: the Level falls from 6 back
  // to 3, and the other monster is allowed again.
  board.EndTurn().Resolve();
  EXPECT_EQ(insect.GetLevel(), 3);
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, warrior));
}

TEST(RevivalSpells, TheFishFetchesItsPrintedName) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 19885332);
  Card fish = board.Place(me, LOCATION_GRAVE, {.code = 701, .race = RACE_FISH});
  // The fish is now treated as code 700 while its printed code stays 701. The Deck holds a card
  // for each, so the one fetched tells which name was used.
  board.Affect(fish, EFFECT_CHANGE_CODE, 700);
  board.Place(me, LOCATION_DECK, kZombie);
  // Its alias gives it the name 701, so it matches the printed name without sharing the fish's own
  // code.
  Card namesake = board.Place(me, LOCATION_DECK, {.alias = 701});
  // The fetch is optional after the revival, and Yes accepts it.
  board.Activate(spell).Yes().Resolve();
  EXPECT_TRUE(fish.IsOnField());
  EXPECT_TRUE(namesake.IsLocation(LOCATION_HAND));
}

// The target changes Type between activation and resolution. It then stays in the Graveyard, and
// the namesake is not banished either, since the second step depends on the first.
TEST(RevivalSpells, TheZombieSpellStopsForATargetNoLongerAZombie) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 19942835);
  Card zombie = board.Place(opponent, LOCATION_GRAVE, kZombie);
  Card namesake = board.Place(me, LOCATION_DECK, kZombie);
  board.Activate(spell)
      .Meanwhile([&] { board.Affect(zombie, EFFECT_CHANGE_RACE, RACE_FISH); })
      .Resolve();
  EXPECT_TRUE(zombie.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(namesake.IsLocation(LOCATION_DECK));
}

// Set from the Graveyard it is banished when it leaves, unless it is unaffected by that redirect.
TEST(RevivalSpells, TheZombieSpellRevivesThenSetsItselfOnALaterTurn) {
  for (bool unaffected : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 19942835);
    // The value function receives the effect that tries to apply and answers true for the redirect
    // alone, so the spell is still open to other effects, such as its destruction below.
    if (unaffected)
      board.Affect(spell, EFFECT_IMMUNE_EFFECT,
                   [](Effect, Effect te) { return te.GetCode() == EFFECT_LEAVE_FIELD_REDIRECT; });
    Card zombie = board.Place(opponent, LOCATION_GRAVE, kZombie);
    // A target is present but the Deck has no namesake yet, and that is enough to refuse the
    // activation.
    EXPECT_FALSE(board.CanActivate(spell));
    Card namesake = board.Place(me, LOCATION_DECK, kZombie);
    board.Activate(spell).Resolve();
    EXPECT_TRUE(zombie.IsInMainMZone(me));
    // The banished namesake is needed again later in this test: the Graveyard effect returns it to
    // the Deck.
    EXPECT_TRUE(namesake.IsLocation(LOCATION_REMOVED));
    // The spell is in the Graveyard and a banished Zombie is waiting, yet the second effect is
    // refused in the turn of the first.
    EXPECT_FALSE(board.CanActivate(spell));
    // One call ends my turn and the next ends the opponent's, so the spell is tried again on my
    // own turn.
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    board.Activate(spell).Resolve();
    EXPECT_TRUE(namesake.IsLocation(LOCATION_DECK));
    EXPECT_TRUE(spell.IsOnField() && spell.IsFacedown());
    // Destruction takes the set spell off the field, which is the moment the redirect acts: it is
    // banished, or goes to the Graveyard when it is unaffected.
    board.Destroy(opponent, spell).Resolve();
    EXPECT_EQ(spell.GetLocation(), unaffected ? LOCATION_GRAVE : LOCATION_REMOVED) << unaffected;
  }
}

TEST(RevivalSpells, TheZombieSpellDeclaresTheBanishFromItsPlayersDecks) {
  // The opponent is the one who plays the spell, so a declaration that named a fixed player
  // instead of the activating one would fail.
  Board board({.turn_player = opponent});
  Card spell = board.Place(opponent, LOCATION_HAND, 19942835);
  board.Place(me, LOCATION_GRAVE, kZombie);
  board.Place(opponent, LOCATION_DECK, kZombie);
  board.Activate(spell)
      .Inspect([] {
        ExpectDeclaredFrom(0, CATEGORY_REMOVE, 1, opponent, LOCATION_DECK | LOCATION_EXTRA);
      })
      .Resolve();
}

// The returned Zombie and the setting of the spell are separate steps: with the spell banished in
// response, the Zombie still goes back to the Deck and the spell stays banished.
TEST(RevivalSpells, TheZombieSpellIsNotSetOnceItLeftTheGraveyard) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, 19942835);
  Card zombie = board.Place(me, LOCATION_REMOVED, kZombie);
  board.Activate(spell)
      .Meanwhile([&] { Duel::Remove(spell, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(zombie.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
}

TEST(RevivalSpells, TheStolenMonsterCanBeBanishedWithAnOpposingOneOfItsRace) {
  for (Player side : BOTH_PLAYERS) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 20899496);
    Card stolen = board.Place(opponent, LOCATION_GRAVE, kInsect);
    Card kin = board.Place(side, LOCATION_MZONE, kInsect);
    // This opposing monster has another Type, so when the kin is on my side there is an opponent's
    // monster but no pair.
    board.Place(opponent, LOCATION_MZONE);
    // With the kin on the opponent's side the banishment is offered, accepted, and takes both.
    // With it on my side no question arises, so no answer is scripted.
    Play play = board.Activate(trap);
    (side == opponent ? play.Yes().Choose({stolen, kin}) : play).Resolve();
    // The stolen monster stays, negated, in the case without a pair; otherwise it has been
    // banished and the left side is false.
    EXPECT_EQ(stolen.IsInMainMZone(me) && stolen.IsDisabled(), side == me);
    EXPECT_EQ(kin.IsLocation(LOCATION_REMOVED), side == opponent);
  }
}

// Both fields full, twelve monsters of ten Types: the revived Fiend and the opponent's are the one
// pair, and two Warriors of one side are none.
TEST(RevivalSpells, TheStolenMonsterFindsItsOnePairOnTwoFullFields) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 20899496);
  Card stolen = board.Place(opponent, LOCATION_GRAVE, {.race = RACE_FIEND});
  // The first four entries go to my zones and the last five to the opponent's. Two Warriors stand
  // together on my side, so a search that ignored the controller would find a false pair.
  const Race races[] = {RACE_WARRIOR, RACE_WARRIOR, RACE_SPELLCASTER, RACE_FAIRY, RACE_ZOMBIE,
                        RACE_MACHINE, RACE_AQUA,    RACE_PYRO,        RACE_ROCK};
  Group field;
  // Four monsters, not five: the fifth Main Monster Zone is kept for the revived Fiend.
  for (int i = 0; i < 4; ++i) field.AddCard(board.Place(me, LOCATION_MZONE, {.race = races[i]}));
  field.AddCard(board.Place(me, LOCATION_EMZONE, {.type = kXyz.type, .race = RACE_DRAGON}));
  for (int i = 4; i < 9; ++i) {
    field.AddCard(board.Place(opponent, LOCATION_MZONE, {.race = races[i]}));
  }
  Card kin = board.Place(opponent, LOCATION_EMZONE, {.type = kXyz.type, .race = RACE_FIEND});
  board.Activate(trap).Yes().Choose({stolen, kin}).Resolve();
  EXPECT_TRUE(stolen.IsLocation(LOCATION_REMOVED) && kin.IsLocation(LOCATION_REMOVED));
  // The group holds the ten monsters outside the pair, and none of them may have been touched.
  for (Card monster : field) EXPECT_TRUE(monster.IsOnField());
}

// Three monsters fall in three ways: one is sent to the Graveyard, one is destroyed by an effect
// and one by battle. The traps must tell these apart, and must forget them once the turn is over.
TEST(RevivalSpells, HowAndWhenAMonsterFellDecidesWhoRevivesIt) {
  for (bool this_turn : {true, false}) {
    Board board;
    Card after_battle = board.Place(me, LOCATION_SZONE, 21636650);
    Card after_effect = board.Place(me, LOCATION_SZONE, 24019261);
    Card for_normals = board.Place(me, LOCATION_SZONE, 23282832);
    Group mine = board.Fill(me, LOCATION_MZONE, 3);
    board.SendToGrave(me, mine[2]).Resolve();
    board.Destroy(opponent, mine[1]).Resolve();
    // The trap is refused at this point although its monster has already fallen; the same trap is
    // accepted below in Main Phase 2.
    EXPECT_FALSE(board.CanActivate(after_effect));
    // The attacker has fewer than 2000 ATK and destroys itself on the stronger monster.
    board.Attack(mine[0], board.Place(opponent, LOCATION_MZONE, {.attack = 2000})).Resolve();
    if (!this_turn) {
      board.EndTurn().Resolve();
      board.EndTurn().Resolve();
      // Both passes reach Main Phase 2 after a Battle Phase, so the turn in which the monsters
      // fell is the difference that counts.
      board.ToBattlePhase().Resolve();
    }
    board.ToMainPhase2().Resolve();
    for (Card c : {after_battle, after_effect, for_normals}) {
      ASSERT_EQ(board.CanActivate(c), this_turn);
    }
    if (!this_turn) continue;
    // No choice is scripted for either trap: each has one monster that fell in the right way, and
    // the one merely sent to the Graveyard is not a candidate.
    board.Activate(after_effect).Resolve();
    EXPECT_TRUE(mine[1].IsOnField());
    board.Activate(after_battle).Resolve();
    EXPECT_TRUE(mine[0].IsOnField());
  }
}

TEST(RevivalSpells, BothPlayersFallenNormalMonstersComeToYourField) {
  for (bool one_at_a_time : {false, true}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 23282832);
    Card mine = board.Place(me, LOCATION_MZONE);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    // The two have equal ATK, so the battle destroys both.
    board.Attack(mine, theirs).Resolve();
    // Destroyed by battle this turn too, but one ATK too strong.
    Card stronger = board.Place(opponent, LOCATION_MZONE, {.attack = 1001});
    board.Attack(board.Place(me, LOCATION_MZONE, {.attack = 2000}), stronger).Resolve();
    board.Fill(opponent, LOCATION_MZONE, 5);  // only the player's zones count
    // Both fallen monsters qualify, so the limit to one summon at a time forces the choice that is
    // scripted below.
    if (one_at_a_time) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    Play play = board.Activate(trap);
    (one_at_a_time ? play.Choose(theirs) : play).Resolve();
    EXPECT_TRUE(theirs.IsInMainMZone(me));
    EXPECT_EQ(mine.IsOnField(), !one_at_a_time);
    EXPECT_TRUE(stronger.IsLocation(LOCATION_GRAVE));
    // The 500 points are the trap's cost, 8000 - 500; neither battle costs me any.
    EXPECT_EQ(Duel::GetLP(me), 7500);
  }
}

TEST(RevivalSpells, WithoutRoomAtResolutionNoFallenMonsterComesAndTheCostStaysPaid) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 23282832);
  Card mine = board.Place(me, LOCATION_MZONE);
  board.Attack(mine, board.Place(opponent, LOCATION_MZONE)).Resolve();
  // At activation the zones were free, and the cost of 500 is paid then. Filling all five
  // afterwards stops the summon but does not give the points back.
  board.Activate(trap).Meanwhile([&] { board.Fill(me, LOCATION_MZONE, 5); }).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 7500);
}

TEST(RevivalSpells, TheRevivalAndTheBanishmentEachStandAlone) {
  for (Player loser : BOTH_PLAYERS) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 2204140);
    Card zombie = board.Place(me, LOCATION_GRAVE, kZombie);
    // An opposing monster on the field does not count for the banishment, which looks in the
    // Graveyard; the refusal that follows shows it.
    board.Place(opponent, LOCATION_MZONE);
    EXPECT_FALSE(board.CanActivate(spell));
    Card theirs = board.Place(opponent, LOCATION_GRAVE);
    // Returning one of the two targets to the hand must cancel its own half and leave the other:
    // without the Zombie the opposing card is still banished, and without that card the Zombie
    // still comes.
    board.Activate(spell)
        .Meanwhile([&] { Duel::SendtoHand(loser == me ? zombie : theirs, REASON_EFFECT); })
        .Resolve();
    EXPECT_EQ(zombie.IsInMainMZone(me), loser != me);
    EXPECT_EQ(theirs.IsLocation(LOCATION_REMOVED), loser == me);
  }
}

TEST(RevivalSpells, TheTrapBecomesMaterialOnlyFromTheFieldAndCannotBeCopied) {
  for (bool stays : {true, false}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 26708437);
    Card xyz = board.Place(me, LOCATION_GRAVE, kXyz);
    Card copier = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
    // Lends the trap's target function to an effect of another card. A legal target lies in the
    // Graveyard, so the refusal comes from who is asking.
    Ignition(copier, LOCATION_MZONE).SetTarget(trap.GetActivateEffect().GetTarget()).Register();
    EXPECT_FALSE(board.CanActivate(copier));
    // An empty Card stands for no banishment, so both passes run the same chain. The revival
    // succeeds in both; the trap is attached just when it is still on the field.
    board.Activate(trap).Meanwhile(Banishing(stays ? Card() : trap)).Resolve();
    EXPECT_TRUE(xyz.IsOnField());
    EXPECT_EQ(xyz.GetOverlayGroup().IsContains(trap), stays);
  }
}

TEST(RevivalSpells, OnlyThePsychicsThatCameDealDamage) {
  struct Case {
    bool one_gone;
    int arriving, damage;
  };
  // Damage is 300 times the Levels that arrived: 1 + 2 gives 900, and Level 1 alone gives 300.
  // Four monsters arriving first leave one zone for two Psychics, so none comes and no damage
  // follows.
  for (Case c : {Case{false, 0, 900}, {true, 0, 300}, {false, 4, 0}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 28741524);
    board.Fill(opponent, LOCATION_MZONE, 5);  // only the player's zones count
    Card one = board.Place(me, LOCATION_GRAVE, {.race = RACE_PSYCHIC, .level = 1});
    Card two = board.Place(me, LOCATION_GRAVE, {.race = RACE_PSYCHIC, .level = 2});
    board.Activate(trap)
        .Choose({one, two})
        .Meanwhile([&] {
          if (c.one_gone) Banishing(two)();
          board.Fill(me, LOCATION_MZONE, c.arriving);
        })
        .Resolve();
    EXPECT_EQ(one.IsOnField(), c.damage > 0);
    EXPECT_EQ(Duel::GetLP(me), 8000 - c.damage);
  }
}

// The borrowing Spell names its user as the player of the Special Summon that it declares.
TEST(RevivalSpells, TheBorrowingSpellDeclaresItsSummonForItsUser) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(opponent, LOCATION_HAND, 28958464);
  Card monster = board.Place(me, LOCATION_GRAVE);
  board.Activate(spell)
      .Choose(monster)
      .Inspect([&] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, monster, opponent); })
      .Resolve();
  // The monster keeps its owner but lands under the control of the spell's user.
  EXPECT_TRUE(monster.IsControler(opponent) && monster.IsLocation(LOCATION_MZONE));
}

TEST(RevivalSpells, TheBorrowedMonsterIsIdleForOneTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 28958464);
  Card monster = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_EFFECT});
  // The added effect gives CanActivate something to find, so a refusal shows the restriction and
  // not a monster without effects.
  Ignition(monster, LOCATION_MZONE).Does(action::Recover(100)).Register();
  board.Activate(spell).Resolve();
  // The first pass looks at the turn of the summon, the second at my next turn, when activating
  // and attacking are allowed again.
  for (bool free : {false, true}) {
    EXPECT_EQ(board.CanActivate(monster), free);
    EXPECT_EQ(board.CanAttack(monster), free);
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
  }
}

TEST(RevivalSpells, AWaterMonsterMakesWayOnTheOwnersFieldAndLaterComesBack) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 30339825);
  Card fallen = board.Place(opponent, LOCATION_GRAVE);
  // The fallen monster belongs to the opponent's field, so a WATER monster on my side cannot make
  // way for it.
  board.Place(me, LOCATION_MZONE, kWater);
  Group set = board.Fill(opponent, LOCATION_MZONE, 4, kWater, {POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(spell));
  // The fifth monster fills the opponent's field, and being face-up it is the one that can go; its
  // departure opens the zone for the fallen monster.
  Card water = board.Place(opponent, LOCATION_MZONE, kWater);
  board.Affect(opponent, EFFECT_CANNOT_SPECIAL_SUMMON);  // the summon is mine
  board.Activate(spell).Resolve();
  EXPECT_TRUE(water.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(fallen.IsInMainMZone(opponent) && fallen.IsPosition(POS_FACEUP_DEFENSE));
  Card copy = board.Place(me, LOCATION_HAND, 30339825);
  board.Place(me, LOCATION_GRAVE);        // my own WATER monster could make way for it
  EXPECT_FALSE(board.CanActivate(copy));  // once per turn by name
  Card waiting = board.Place(me, LOCATION_GRAVE, 30339825);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Place(opponent, LOCATION_GRAVE);
  // The opponent's field is full again with the revived monster and four set ones. The chosen set
  // card has to leave before the WATER monster can come back.
  board.Activate(spell).Choose(set[0]).Resolve();
  EXPECT_TRUE(water.IsInMainMZone(opponent));
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(board.CanActivate(waiting));  // nor from the Graveyard
}

TEST(RevivalSpells, TheWaterSpellWaitsATurnInTheGraveyardAndNeedsItsDestruction) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, 30339825);
  Card water = board.Place(me, LOCATION_GRAVE, kWater);
  // The sole monster that could be destroyed resists effects, so the destruction will fail and the
  // revival that depends on it must not happen.
  board.Affect(board.Place(me, LOCATION_MZONE), EFFECT_INDESTRUCTABLE_EFFECT, 1);
  board.Destroy(opponent, spell).Resolve();
  // The spell reached the Graveyard this turn, and its effect there has to wait for a later one.
  EXPECT_FALSE(board.CanActivate(spell));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(spell).Resolve();
  EXPECT_FALSE(water.IsOnField());
}

}  // namespace
