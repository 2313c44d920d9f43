/*
 * Plays out the Yang Zing card scripts in staged duels and checks where cards end up, what may be
 * activated and what a chain declares. A test places cards on a Board, starts an action such as
 * Destroy or Activate, then strings on the expected triggers, offers and choices in the order in
 * which they come up, with Resolve last. Duel functions act on the running duel without being
 * handed the Board, so a lambda in the string can change the state in the middle of a chain. Decoy
 * cards, wrong in one trait each, show which condition an effect really reads.
 */
#include <functional>

#include "board.h"
#include "while_it_waits.h"

namespace {

// The names recall the effect under test. kImmune, kDouble and kStrong also share the relay, the
// effect that brings another Yang Zing from the Deck when the card is destroyed, so a test of one
// effect may have to reckon with the other.
constexpr Passcode kImmune = 2095764, kReturn = 17183908, kSynchro = 19048328, kDouble = 25935625,
                   kStrong = 30106950, kLasting = 30398342;

// Carries the set code and nothing else of note, so it can be fetched, returned or used as
// material without adding an effect of its own to the chain.
const Plain kYangZing = {.setcodes = {SET_YANG_ZING}};

// Gives a scriptless Synchro Monster its summoning procedure by hand, so that material of matching
// Levels can bring it out. Calls with Level 7 count on a Level 3 Tuner and a Level 4 monster: 3 +
// 4 = 7.
Card SynchroOfLevel(Board& board, int level) {
  Card synchro =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .level = level});
  Synchro::AddProcedure(synchro);
  return synchro;
}

TEST(YangZing, EachRelayBringsAnotherYangZingFromTheDeckInItsPosition) {
  // The first element spells out std::pair because it fixes the element type of the list; the bare
  // braces after it convert to that type.
  for (auto [relay, position] : {std::pair(kImmune, POS_FACEUP_ATTACK),
                                 {kDouble, POS_FACEUP_ATTACK},
                                 {kStrong, POS_FACEUP_DEFENSE}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, relay);
    // A second copy of the relay itself waits in the Deck as a decoy. The offer below must hold
    // next alone, which shows that a relay does not fetch its own name.
    Card same = board.Place(me, LOCATION_DECK, relay);
    Card next = board.Place(me, LOCATION_DECK, kYangZing);
    board.Destroy(opponent, monster).Trigger(monster).Offering({next}).Choose({next}).Resolve();
    EXPECT_TRUE(next.IsLocation(LOCATION_MZONE) && next.IsPosition(position)) << relay;
    EXPECT_TRUE(same.IsLocation(LOCATION_DECK));
    // Once per turn by name: the copy from the Deck, destroyed too, brings nothing.
    Card copy = board.Place(me, LOCATION_MZONE, relay);
    board.Destroy(opponent, copy).NeverOffering(copy).Resolve();
  }
}

// Each row breaks one condition of the relay: the place, the destruction, or whose field the
// monster was on. The monster reaches the Graveyard in all three, so arriving there is not enough
// to trigger it.
TEST(YangZing, TheRelayNeedsADestructionOnItsControllersField) {
  struct Case {
    const char* what;
    Location where;
    bool destroyed;
    // Whether control passes to the opponent before the destruction. The card still belongs to me
    // and goes to a Graveyard, but it was not on my field when it was destroyed.
    bool taken;
  };
  for (auto [what, where, destroyed, taken] :
       {Case{"in the hand", LOCATION_HAND, true, false},
        Case{"sent, not destroyed", LOCATION_MZONE, false, false},
        Case{"under the opponent's control", LOCATION_MZONE, true, true}}) {
    Board board;
    Card monster = board.Place(me, where, kImmune);
    // Both Decks hold a Yang Zing, so whichever player the relay might look to, an empty Deck
    // cannot be why it stays silent.
    board.Place(me, LOCATION_DECK, kYangZing);
    board.Place(opponent, LOCATION_DECK, kYangZing);
    if (taken) Duel::GetControl(monster, opponent);
    if (destroyed) {
      board.Destroy(opponent, monster).NeverOffering(monster).Resolve();
    } else {
      board.SendToGrave(opponent, monster).NeverOffering(monster).Resolve();
    }
    EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE)) << what;
  }
}

TEST(YangZing, InTheOpponentsMainPhaseTheyOnlySynchroSummonWithYangZing) {
  Board board({.turn_player = opponent});
  Card tuner = board.Place(me, LOCATION_MZONE, kStrong);
  Card other = board.Place(me, LOCATION_MZONE, kImmune);
  // A Level 4 without the set code and a face-down Yang Zing stand beside the proper pair; the
  // material chosen below is the face-up Yang Zing.
  board.Place(me, LOCATION_MZONE, {.level = 4});
  board.Place(me, LOCATION_MZONE, kYangZing, {.position = POS_FACEDOWN_DEFENSE});
  Card synchro = SynchroOfLevel(board, 7);
  // The Synchro Monster is picked first and its material after it. The activating monster is the
  // Tuner, so only the partner remains to be named.
  board.Activate(tuner).Choose({synchro}).Choose({other}).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE) && synchro.IsSynchroSummoned());
  // The Defense relay gave 500 ATK and DEF, the Attack relay immunity to Traps.
  EXPECT_EQ(synchro.GetAttack(), 1500);
  EXPECT_EQ(synchro.GetDefense(), 1500);
  // The same destruction is tried twice. Coming from a Trap it fails, and the next one, not marked
  // as a Trap's, succeeds, so the immunity covers Traps and is not a general protection.
  board
      .Do(
          opponent, [&](const Call&) { Duel::Destroy(synchro, REASON_EFFECT); }, TYPE_TRAP)
      .Resolve();
  EXPECT_TRUE(synchro.IsOnField());
  board.Destroy(opponent, synchro).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_GRAVE));
}

// Three points in time are probed without resolving the effect: my own turn, the opponent's turn
// before and after a valid partner appears, and the time after that turn has ended.
TEST(YangZing, TheirSynchroWaitsForTheOpponentsMainOrBattlePhase) {
  {
    Board board;
    // This pair is the one that succeeds in the opponent's turn, so here the refusal comes from
    // the turn and not from the material.
    board.Place(me, LOCATION_MZONE, kStrong);
    Card other = board.Place(me, LOCATION_MZONE, kImmune);
    SynchroOfLevel(board, 7);
    EXPECT_FALSE(board.CanActivate(other));
  }
  {
    Board board({.turn_player = opponent});
    Card tuner = board.Place(me, LOCATION_MZONE, kStrong);
    board.Place(me, LOCATION_MZONE, {.level = 4});
    SynchroOfLevel(board, 7);
    EXPECT_FALSE(board.CanActivate(tuner));  // the Level 4 is not a Yang Zing
    // The one change between the two checks is this Yang Zing, so it alone turns the refusal into
    // permission.
    board.Place(me, LOCATION_MZONE, kYangZing);
    EXPECT_TRUE(board.CanActivate(tuner));
    board.EndTurn().Resolve();  // through the opponent's End Phase
    EXPECT_FALSE(board.CanActivate(tuner));
  }
}

TEST(YangZing, TheGiftNeedsASynchroSummon) {
  Board board;
  Card strong = board.Place(me, LOCATION_MZONE, kStrong);
  // kStrong and the plain monster are both Level 3 and so fit an Xyz Summon. As material for a
  // Synchro Summon kStrong raised ATK from 1000 to 1500; here it must stay at 1000.
  Card xyz = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .level = 3});
  board.Place(me, LOCATION_MZONE, {.level = 3});
  Xyz::AddProcedure(xyz, {.level = 3});
  board.SpecialSummon(xyz).ChooseAny(2).Resolve();
  // Confirms that kStrong really became material. Without this the unchanged ATK below would prove
  // nothing, so the test stops here if it fails.
  ASSERT_TRUE(strong.IsLocation(LOCATION_OVERLAY));
  EXPECT_EQ(xyz.GetAttack(), 1000);
}

TEST(YangZing, TheSpellReturnsThreeToDrawTwo) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kReturn);
  Group three = board.Fill(me, LOCATION_GRAVE, 3, kYangZing);
  // A Yang Zing card that is a Spell shares the Graveyard with the three monsters and is not among
  // the cards chosen for return.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_YANG_ZING}});
  // Counted while the Spell is still in the hand. Playing it takes one card away and the draw adds
  // two, so the hand ends one card larger.
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Activate(spell).Choose(three).Resolve();
  EXPECT_FALSE(three.IsExists([](Card c) { return !c.IsLocation(LOCATION_DECK); }));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand - 1 + 2);
  // Restores three targets before asking again. The Deck has also grown by one, three returned
  // less two drawn, so neither targets nor cards to draw are lacking and the refusal must come
  // from the name having been used this turn.
  board.Fill(me, LOCATION_GRAVE, 3, kYangZing);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kReturn)));
}

// The Spell works on all three targets or not at all: losing one before resolution cancels both
// the return of the other two and the draw.
TEST(YangZing, TheSpellDoesNothingWhenOneTargetLeft) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kReturn);
  Group three = board.Fill(me, LOCATION_GRAVE, 3, kYangZing);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Activate(spell)
      .Choose(three)
      .Meanwhile([&] { Duel::Remove(three.GetFirst(), POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  // Two targets stay where they were and the used Spell joins them, hence 2 + 1. The banished
  // third is no longer counted.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 2 + 1);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand - 1);
}

// Brings kSynchro out by a real Synchro Summon, 3 + 4 = 7, so that its materials are on record for
// the lock. The Tuner has no set code, so the attribute passed in is the one that a Yang Zing
// material contributes.
Card SummonedSynchro(Board& board, Attribute attribute) {
  Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_TUNER, .level = 3});
  Card yang = board.Place(me, LOCATION_MZONE,
                          {.setcodes = {SET_YANG_ZING}, .attribute = attribute, .level = 4});
  board.SpecialSummon(synchro).Choose({yang}).Resolve();
  return synchro;
}

TEST(YangZing, TheSynchroLocksMonsterEffectsOfItsMaterialsAttributes) {
  Board board;
  Card synchro = SummonedSynchro(board, ATTRIBUTE_WIND);
  ASSERT_TRUE(synchro.IsSynchroSummoned());
  // The flag count stands for the number of locked attributes shown to the players: one Yang Zing
  // material of one attribute gives one.
  EXPECT_EQ(synchro.GetFlagEffect(0), 1);  // one hint: WIND
  Card wind = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND});
  Card earth = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_EARTH});
  // The lock is read through a fresh quick effect on each monster. The opponent's WIND is refused,
  // while the opponent's EARTH and my own WIND pass, so both attribute and controller matter.
  EXPECT_FALSE(Quick(wind, LOCATION_MZONE).Register().IsActivatable(opponent));
  EXPECT_TRUE(Quick(earth, LOCATION_MZONE).Register().IsActivatable(opponent));
  Card mine = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND});
  EXPECT_TRUE(Quick(mine, LOCATION_MZONE).Register().IsActivatable(me));
}

TEST(YangZing, TheSynchroWithoutYangZingMaterialLocksNothing) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_TUNER, .level = 3});
  // Same Level and attribute as the material in the locking case, but without the set code. The
  // summon is just as valid, yet no attribute is collected.
  Card wind_material = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND, .level = 4});
  board.SpecialSummon(synchro).Choose({wind_material}).Resolve();
  ASSERT_TRUE(synchro.IsSynchroSummoned());
  EXPECT_EQ(synchro.GetFlagEffect(0), 0);
  Card wind = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND});
  EXPECT_TRUE(Quick(wind, LOCATION_MZONE).Register().IsActivatable(opponent));
}

// An effect that only treats it as Synchro Summoned brings no materials, and the attributes of an
// earlier life are not the new card's.
TEST(YangZing, TheSynchroSummonedWithoutMaterialsLocksNothing) {
  Board board;
  Card synchro = SummonedSynchro(board, ATTRIBUTE_WIND);
  // Makes sure that the first summon did set the WIND lock. Only then does the zero after the
  // second summon show that the old record was dropped.
  ASSERT_EQ(synchro.GetFlagEffect(0), 1);
  // A Synchro Monster sent to the Deck goes back to the Extra Deck, which ends its life on the
  // field and lets it be summoned a second time.
  board.Do(me, [&](const Call&) { Duel::SendtoDeck(synchro, SEQ_DECKTOP, REASON_EFFECT); })
      .Resolve();
  board.SummonByEffect(synchro, {.type = SUMMON_TYPE_SYNCHRO, .ignore_revive_limit = true})
      .Resolve();
  EXPECT_TRUE(synchro.IsSynchroSummoned());
  EXPECT_EQ(synchro.GetFlagEffect(0), 0);
  Card wind = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND});
  EXPECT_TRUE(Quick(wind, LOCATION_MZONE).Register().IsActivatable(opponent));
}

TEST(YangZing, TheSynchroSearchesATunerWhenDestroyed) {
  Board board;
  Card synchro = SummonedSynchro(board, ATTRIBUTE_WIND);
  Card tuner = board.Place(me, LOCATION_DECK, {.type = TYPE_TUNER});
  // A monster that is no Tuner sits in the Deck, so the exact offer below also checks the filter
  // of the search.
  board.Place(me, LOCATION_DECK, Plain{});
  board.Destroy(opponent, synchro)
      .Trigger(synchro)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Offering({tuner})
      .Choose({tuner})
      .Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_HAND));
  // Not Synchro Summoned, it searches nothing.
  Card revived = board.Place(me, LOCATION_MZONE, kSynchro, {.summoned = SUMMON_TYPE_SPECIAL});
  board.Destroy(opponent, revived).NeverOffering(revived).Resolve();
}

TEST(YangZing, TheSynchroSummonsAWyrmOfADestroyedOpposingMonstersAttribute) {
  Board board;
  // Placed straight on the field rather than Synchro Summoned: unlike the search, the Wyrm summon
  // does not ask how the card arrived.
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card water = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER, .race = RACE_WYRM});
  // This Wyrm stays in the Deck throughout and makes both silent cases count. When my own FIRE
  // monster falls, and when a second opposing FIRE monster does, a match exists; what stops the
  // effect is first the controller and then the use already made this turn.
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE, .race = RACE_WYRM});
  // Right attribute, wrong race: it must be missing from the offer after the WATER monster falls.
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER, .race = RACE_DRAGON});
  Card mine = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  board.Destroy(opponent, mine).NeverOffering(synchro).Resolve();
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  board.Destroy(me, theirs)
      .Trigger(synchro)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
      .Offering({water})
      .Choose({water})
      .Resolve();
  EXPECT_TRUE(water.IsLocation(LOCATION_MZONE) && water.IsPosition(POS_FACEUP_DEFENSE));
  Card again = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  board.Destroy(me, again).NeverOffering(synchro).Resolve();
}

// Each destruction is an event of its own: the Equip Spell that the rules destroy after its
// monster, which the Wyrm summon does not answer, and a second monster that the same effect
// destroys, which it does, take nothing from the first; nor does the destroyed monster moving on
// before the trigger is offered.
TEST(YangZing, TheWyrmSummonAnswersADestructionWithItsOwnAttributes) {
  enum class Then { kNothing, kItsEquipSpell, kADarkMonster, kItIsBanished };
  for (Then then :
       {Then::kNothing, Then::kItsEquipSpell, Then::kADarkMonster, Then::kItIsBanished}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
    Card light = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_WYRM});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT});
    Card dark = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
    // Stays empty except in the Equip Spell case, and the check at the end passes over an empty
    // card.
    Card equip = {};
    if (then == Then::kItsEquipSpell) {
      equip = board.Equip(board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP}),
                          theirs);
    }
    board
        .Do(me,
            [=](const Call&) {
              // Separate Destroy calls inside one effect give separate events before any trigger
              // is offered. If a later event overwrote the record of the first, the DARK case
              // would look for a DARK Wyrm and the LIGHT one would not come.
              Duel::Destroy(theirs, REASON_EFFECT);
              if (then == Then::kADarkMonster) Duel::Destroy(dark, REASON_EFFECT);
              // Moves the monster from the Graveyard before the trigger is offered, so its LIGHT
              // attribute must have been noted at the destruction and not looked up by place
              // afterwards.
              if (then == Then::kItIsBanished) Duel::Remove(theirs, POS_FACEUP, REASON_EFFECT);
            })
        .Trigger(synchro)
        .Choose({light})
        .Resolve();
    EXPECT_TRUE(light.IsLocation(LOCATION_MZONE)) << static_cast<int>(then);
    EXPECT_TRUE(!equip || equip.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(dark.IsLocation(LOCATION_GRAVE), then == Then::kADarkMonster);
  }
}

// The Wyrm summon asks nothing more of its card or of the destroyed monster as it resolves: the
// Synchro turned face-down and up, taken or banished and returned, or the destroyed monster
// banished from the Graveyard, the Wyrm of that monster's attribute still comes to its player.
TEST(YangZing, TheWyrmSummonComesWhateverBefellItsCardOrTheDestroyedMonster) {
  struct Case {
    const char* what;
    // Runs after the trigger has been activated and before it resolves. Each row touches one of
    // the two cards and ignores the other.
    std::function<void(Card synchro, Card destroyed)> befalls;
  };
  for (const Case& row :
       {Case{"synchro turned face-down and up",
             [](Card synchro, Card) { TurnFaceDownAndUp(synchro); }},
        {"synchro taken", [](Card synchro, Card) { TakeIt(synchro); }},
        {"synchro banished and returned", [](Card synchro, Card) { BanishAndReturn(synchro); }},
        {"destroyed monster banished",
         [](Card, Card destroyed) { Duel::Remove(destroyed, POS_FACEUP, REASON_EFFECT); }}}) {
    SCOPED_TRACE(row.what);
    Board board;
    Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
    Card water = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER, .race = RACE_WYRM});
    board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE, .race = RACE_WYRM});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
    board.Destroy(me, theirs)
        .Trigger(synchro)
        .Meanwhile([&] { row.befalls(synchro, theirs); })
        .Resolve();
    // The controller matters most when the Synchro is taken: at resolution the opponent holds it,
    // yet the Wyrm must still come to the player who activated the effect.
    EXPECT_TRUE(water.IsLocation(LOCATION_MZONE) && water.IsControler(me));
    EXPECT_TRUE(water.IsPosition(POS_FACEUP_DEFENSE));
  }
}

// Two Wyrm summons in one chain, for two destructions of one resolution, its count renewed by a
// turn face-down and back between them by a cost that also destroys a DARK monster: each link
// summons by the attributes that its own activation answered, not by that later destruction's.
TEST(YangZing, EachWyrmSummonOfOneChainSummonsByWhatItAnswered) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card water = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WATER, .race = RACE_WYRM});
  Card fire = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE, .race = RACE_WYRM});
  Card dark = board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_DARK, .race = RACE_WYRM});
  Card first = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  Card third = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
  Card turner = board.Place(me, LOCATION_MZONE);
  // Its cost destroys a monster, which is the very event that it answers, so the count limit keeps
  // it to a single link in this chain.
  OptionalTrigger(turner, LOCATION_MZONE, EVENT_DESTROYED)
      .SetCountLimit(1)
      .SetCost([synchro, third](const Call& call) {
        // A probe asks only whether the cost could be paid, so it must return before anything is
        // destroyed or turned.
        if (call.IsProbe()) return synchro.IsFaceup();
        // Destroyed while the first Wyrm summon is already on the chain and the second is not. A
        // record shared by the whole card would now say DARK, and neither WATER nor FIRE would be
        // found.
        Duel::Destroy(third, REASON_EFFECT);
        Duel::ChangePosition(synchro, POS_FACEDOWN_DEFENSE);
        Duel::ChangePosition(synchro, POS_FACEUP_ATTACK);
        return true;
      })
      .Register();
  board
      .Do(opponent,
          [=](const Call&) {
            Duel::Destroy(first, REASON_EFFECT);
            Duel::Destroy(second, REASON_EFFECT);
          })
      .Trigger(synchro)
      .Trigger(turner)
      .Trigger(synchro)
      .Choose({fire})
      .Offering({water})
      .Choose({water})
      .Resolve();
  EXPECT_TRUE(water.IsLocation(LOCATION_MZONE) && fire.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(dark.IsLocation(LOCATION_DECK));
}

TEST(YangZing, TheDoubleSummonNeedsItAloneAndTwoYangZingInTheHand) {
  struct Case {
    bool second_monster;
    int in_hand;
    bool offered;
  };
  // The first row meets both conditions and each other row breaks one. The Deck always holds a
  // monster of 0 ATK and one of 0 DEF, so it never decides the answer.
  for (auto [second_monster, in_hand, offered] :
       {Case{false, 2, true}, Case{true, 2, false}, Case{false, 1, false}}) {
    Board board;
    Card doubler = board.Place(me, LOCATION_MZONE, kDouble);
    // The extra monster is face-down and has no set code, which shows that any monster beside the
    // card counts, not just a Yang Zing.
    if (second_monster)
      board.Place(me, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
    board.Fill(me, LOCATION_HAND, in_hand, kYangZing);
    board.Place(me, LOCATION_DECK, {.setcodes = {SET_YANG_ZING}, .attack = 0});
    board.Place(me, LOCATION_DECK, {.setcodes = {SET_YANG_ZING}, .defense = 0});
    // A failure prints the two inputs side by side: 12 means a second monster and two cards in the
    // hand.
    EXPECT_EQ(board.CanActivate(doubler), offered) << second_monster << in_hand;
  }
}

TEST(YangZing, TheDoubleSummonBringsOneOfNoAttackAndOneOfNoDefenseUntilTheEndPhase) {
  Board board;
  Card doubler = board.Place(me, LOCATION_MZONE, kDouble);
  Group sent = board.Fill(me, LOCATION_HAND, 2, kYangZing);
  // Fits either half of the summon, so it appears in both offers. Picking no_attack first leaves
  // it free to fill the second place.
  Card both =
      board.Place(me, LOCATION_DECK, {.setcodes = {SET_YANG_ZING}, .attack = 0, .defense = 0});
  Card no_attack = board.Place(me, LOCATION_DECK, {.setcodes = {SET_YANG_ZING}, .attack = 0});
  Card no_defense = board.Place(me, LOCATION_DECK, {.setcodes = {SET_YANG_ZING}, .defense = 0});
  board.Activate(doubler)
      .Choose(sent)
      .Offering({both, no_attack})
      .Choose({no_attack})
      .Offering({both, no_defense})
      .Choose({both})
      .Resolve();
  EXPECT_TRUE(no_attack.IsLocation(LOCATION_MZONE) && both.IsLocation(LOCATION_MZONE));
  // The two cards go from the hand to the Graveyard without counting as discarded, which matters
  // to effects that answer a discard.
  EXPECT_FALSE(sent.IsExists([](Card c) { return c.IsReason(REASON_DISCARD); }));
  EXPECT_TRUE(sent.IsExists([](Card c) { return c.IsLocation(LOCATION_GRAVE); }));
  // The relay of this name is spent too.
  board.Place(me, LOCATION_DECK, kYangZing);
  board.Destroy(opponent, doubler).NeverOffering(doubler).Resolve();
  // Turning one of the two face-down cuts its tie to the End Phase banishment. The other, left
  // face-up, is banished, so the two fates can be compared in one turn.
  Duel::ChangePosition(both, POS_FACEDOWN_DEFENSE);
  board.EndTurn().Resolve();
  EXPECT_TRUE(no_attack.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(both.IsLocation(LOCATION_MZONE));
}

// Played by the opponent beside my crowded field under the one-at-a-time rule: only its own
// player's zones and rule count, on activation and at resolution, and both come to that player's
// field. Then no copy of this name may do it again that turn.
TEST(YangZing, TheDoubleSummonReadsItsOwnPlayersFieldAndIsOncePerTurnByName) {
  Board board({.turn_player = opponent});
  // Four monsters and the one-at-a-time rule on my side would each forbid the effect if it read my
  // field in place of its own player's.
  board.Fill(me, LOCATION_MZONE, 4);
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  Card doubler = board.Place(opponent, LOCATION_MZONE, kDouble);
  Group sent = board.Fill(opponent, LOCATION_HAND, 2, kYangZing);
  Card no_attack = board.Place(opponent, LOCATION_DECK, {.setcodes = {SET_YANG_ZING}, .attack = 0});
  Card no_defense =
      board.Place(opponent, LOCATION_DECK, {.setcodes = {SET_YANG_ZING}, .defense = 0});
  board.Activate(doubler).Choose(sent).Choose({no_attack}).Choose({no_defense}).Resolve();
  EXPECT_TRUE(no_attack.IsLocation(LOCATION_MZONE) && no_defense.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(no_attack.IsControler(opponent) && no_defense.IsControler(opponent));
  // Clears the field so that the copy stands alone, as the effect demands. The cards are sent and
  // not destroyed, so no relay answers, and with hand and Deck refilled only the use by name is
  // left to refuse it.
  Duel::SendtoGrave(Group::FromCards({doubler, no_attack, no_defense}), REASON_RULE);
  Card copy = board.Place(opponent, LOCATION_MZONE, kDouble);
  board.Fill(opponent, LOCATION_HAND, 2, kYangZing);
  board.Place(opponent, LOCATION_DECK, {.setcodes = {SET_YANG_ZING}, .attack = 0});
  board.Place(opponent, LOCATION_DECK, {.setcodes = {SET_YANG_ZING}, .defense = 0});
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(YangZing, TheDoubleSummonIsRefusedUnderTheOneAtATimeRule) {
  Board board;
  Card doubler = board.Place(me, LOCATION_MZONE, kDouble);
  board.Fill(me, LOCATION_HAND, 2, kYangZing);
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_YANG_ZING}, .attack = 0, .defense = 0});
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_YANG_ZING}, .attack = 0, .defense = 0});
  // Asked before and after the rule takes hold on an otherwise unchanged board, so the rule alone
  // explains the different answers.
  EXPECT_TRUE(board.CanActivate(doubler));
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  EXPECT_FALSE(board.CanActivate(doubler));
}

TEST(YangZing, TheLastingCardSummonsOncePerTurnWhenAMonsterOfItsControllerIsDestroyed) {
  Board board;
  Card lasting = board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  Card first = board.Place(me, LOCATION_DECK, kYangZing);
  // Remains in the Deck after the first summon, so the last destruction finds a target and the
  // silence comes from the limit of one use a turn.
  board.Place(me, LOCATION_DECK, kYangZing);
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  // A destroyed monster of the opponent does not count, even though the card is unused and both
  // targets are still in the Deck at this point.
  board.Destroy(me, theirs).NeverOffering(lasting).Resolve();
  Card mine = board.Place(me, LOCATION_MZONE, Plain{});
  board.Destroy(opponent, mine).Trigger(lasting).Choose({first}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  Card again = board.Place(me, LOCATION_MZONE, Plain{});
  board.Destroy(opponent, again).NeverOffering(lasting).Resolve();
}

TEST(YangZing, TheLastingCardAnswersADestructionByBattleOrAmidAnEffect) {
  Board board({.turn_player = opponent});
  Card lasting = board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  Card deck = board.Place(me, LOCATION_DECK, kYangZing);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 100});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // With 100 ATK against 3000 my monster is destroyed by battle, not by an effect, and the trigger
  // must come all the same.
  board.Attack(attacker, mine).By(me).Trigger(lasting).Resolve();
  EXPECT_TRUE(deck.IsLocation(LOCATION_MZONE));

  // Starts a new duel because the summon above has already spent the card's one use for the turn.
  Board amid;
  Card later = amid.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  Card called = amid.Place(me, LOCATION_DECK, kYangZing);
  amid.DestroyAmidEffect(opponent, amid.Place(me, LOCATION_MZONE),
                         amid.Place(opponent, LOCATION_HAND))
      .Trigger(later)
      .Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
}

TEST(YangZing, TheLastingCardSummonsNothingOnceItHasLeft) {
  Board board;
  Card lasting = board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  Card deck = board.Place(me, LOCATION_DECK, kYangZing);
  Card mine = board.Place(me, LOCATION_MZONE, Plain{});
  board.Destroy(opponent, mine)
      .Trigger(lasting)
      .Meanwhile([&] { Duel::SendtoHand(lasting, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(deck.IsLocation(LOCATION_DECK));
}

TEST(YangZing, TheLastingCardAllowsOnlySynchroMonstersFromTheExtraDeck) {
  Board board;
  board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  Card synchro = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO});
  Card xyz = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ});
  Card hand = board.Place(me, LOCATION_HAND, Plain{});
  // The limit is narrow: my Xyz Monster in the Extra Deck is refused, while my Synchro Monster, a
  // monster in my hand and the opponent's Xyz Monster are all allowed.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, synchro));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, xyz));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, hand));
  // The same split shows as an effect on the cards themselves: the refused Xyz Monster carries it
  // and the permitted Synchro Monster does not.
  EXPECT_TRUE(xyz.IsHasEffect(CARD_CLOCK_LIZARD));
  EXPECT_FALSE(synchro.IsHasEffect(CARD_CLOCK_LIZARD));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(
      opponent, board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_XYZ})));
}

// The two monsters of the double summon are chosen at resolution and declared for no player: here
// they are the opponent's.
TEST(YangZing, TheDoubleSummonIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card doubler = board.Place(opponent, LOCATION_MZONE, kDouble);
  Group sent = board.Fill(opponent, LOCATION_HAND, 2, kYangZing);
  board.Place(opponent, LOCATION_DECK, {.setcodes = {SET_YANG_ZING}, .attack = 0});
  board.Place(opponent, LOCATION_DECK, {.setcodes = {SET_YANG_ZING}, .defense = 0});
  board.Activate(doubler)
      .Choose(sent)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 2, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}

// What the relay, the Synchro in the opponent's turn and the lasting card bring is chosen at
// resolution and declared for no player: here they are the opponent's.
TEST(YangZing, WhatIsSummonedFromTheDeckOrExtraDeckIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the relay");
    Board board;
    Card monster = board.Place(opponent, LOCATION_MZONE, kStrong);
    Card next = board.Place(opponent, LOCATION_DECK, kYangZing);
    board.Destroy(me, monster)
        .Trigger(monster)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Choose({next})
        .Resolve();
  }
  {
    SCOPED_TRACE("the Synchro in the opponent's turn");
    // The default board is in my turn, so for the opponent, who activates here, it is the other
    // player's Main Phase and the effect is allowed.
    Board board;
    Card tuner = board.Place(opponent, LOCATION_MZONE, kStrong);
    Card other = board.Place(opponent, LOCATION_MZONE, kImmune);
    Card synchro =
        board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_SYNCHRO | TYPE_EFFECT, .level = 7});
    Synchro::AddProcedure(synchro);
    board.Activate(tuner)
        .Inspect(
            [] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA); })
        .Choose({synchro})
        .Choose({other})
        .Resolve();
    EXPECT_TRUE(synchro.IsSynchroSummoned());
  }
  {
    SCOPED_TRACE("the lasting card");
    Board board;
    Card lasting = board.Place(opponent, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
    Card first = board.Place(opponent, LOCATION_DECK, kYangZing);
    Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
    board.Destroy(me, theirs)
        .Trigger(lasting)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Choose({first})
        .Resolve();
  }
}

}  // namespace
