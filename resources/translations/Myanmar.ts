<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="my" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>ဖိုင်တွဲ %1 ကို ဖန်တီး၍ မရပါ</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>ဖိုင်တွဲ %1 ကို ပိုင်ရှင်တစ်ဦးတည်းသာ သုံးနိုင်အောင် ကန့်သတ်၍ မရပါ</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>အရန်ကူးယူမှုများ စီမံခန့်ခွဲမှု</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>ဖွင့်ထားသော မည်သည့်ဝင်းဒိုးကမျှ မသုံးသည့် ရက် 30 ထက်ဟောင်းသော အရန်ကူးယူမှုများကို Vellora စတင်ချိန်တွင် ဖယ်ရှားပါသည်။</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>အစမ်းကြည့်ရန်</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ဖျက်ရန်</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>ပြန်ယူရန်</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>အမည်</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>ဖန်တီးသည့်အချိန်</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>အသိပေးချက်</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>ဤအရန်ကူးယူမှုကို ဖျက်မှာ သေချာပါသလား။</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>အရန်ကူးယူမှု အစမ်းကြည့်ရှုခြင်း</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>ကုဒ်အကွက် ပုံစံ</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>CodeMirror အပြင်အဆင် နမူနာကို ကြည့်ပါ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>အထွေထွေ</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>အသွင်အပြင်</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>မြင်ကွင်း တည်းဖြတ်စနစ် အပြင်အဆင်</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>ကုဒ်အကွက် အပြင်အဆင်</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>တည်းဖြတ်စနစ် အပြင်အဆင် ဆက်တင်များ</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>ဆက်တင်များ</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>JSON အရာဝတ္ထု မဟုတ်ပါ</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>ပစ်မှတ်ဖိုင် ရှိပြီးသားဖြစ်သည်</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>ကိုးကားချက် အကွက်</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>စာလုံးထူ အရောင်</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>ကုဒ်အကွက် အရောင်</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>တည်းဖြတ်စနစ် နောက်ခံ</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>ခေါင်းစီး အရောင်</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>အလျားလိုက်မျဉ်း</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>ပုံ အရောင်</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>စာကြောင်းတွင်း ကုဒ်</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>စာလုံးစောင်း အရောင်</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>သော့ချက်စကားလုံး အရောင်</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>စာကြောင်းနံပါတ် နောက်ခံ</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>စာကြောင်းနံပါတ် အရောင်</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>လင့်ခ် အရောင်</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>စာရင်း အရောင်</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>ကြားဖြတ်မျဉ်း</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>ဇယား အရောင်</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>စာသား အရောင်</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>အပြင်အဆင် &quot;%1&quot; တွင် မသိမ်းရသေးသော ပြောင်းလဲမှုများ ရှိသည်။</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>အခြားအပြင်အဆင်ကို မပြမီ ၎င်းတို့ကို သိမ်းမလား။</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>ဖိုင်ကို ဖတ်၍ မရပါ။</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>အရောင် ရွေးရန်</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>အပြင်အဆင်ဖိုင် &quot;%1&quot; ကို ဖတ်၍ မရပါ-
%2

ဤနေရာတွင် ပြထားသော ဆက်တင်များဖြင့် အစားထိုးမလား။</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>သိမ်း၍ မရပါ။</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>သိမ်းပြီးပါပြီ။</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>အပြင်အဆင် ကူးရန်</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>အပြင်အဆင်အမည် အသစ်-</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>ရိုးရိုးဖိုင်အမည်ကို ထည့်ပါ- ဖိုင်တွဲ မပါရ၊ &quot;..&quot; မပါရ၊ / \ : * ? &quot; &lt; &gt; | စာလုံးများ မပါရ။</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>ဤအမည် ရှိပြီးသားဖြစ်သည်။</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>ကူး၍ မရပါ။</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>ကူးပြီးပါပြီ။</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>ဤအပြင်အဆင်ကို ဖျက်မလား။</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>ဖျက်၍ မရပါ။</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>ရင်းမြစ်ကုဒ် တည်းဖြတ်စနစ် အပြင်အဆင် ဆက်တင်များ</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>လက်ရှိ အပြင်အဆင်-</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>ကူးရန်</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ဖျက်ရန်</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>အပြင်အဆင် သိမ်းရန်</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>ဖောင့်</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>ဖောင့်အရွယ်အစား</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ဘာသာစကား</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>စတင်ချိန် ရွေးချယ်စရာများ</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>အလိုအလျောက် အရန်ကူးယူခြင်း</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>ဘယ်ဘက်ဘေးတန်း ပြရန်</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>ပုံကူးယူပုံ နည်းလမ်း</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ချဲ့/ချုံ့</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>ဖိုင် ဆက်စပ်ခြင်း</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>စနစ်၏ မူလသတ်မှတ်ချက်</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>သင့်စနစ်၏ ဘာသာစကားကို မပံ့ပိုးသဖြင့် အင်္ဂလိပ်ဘာသာကို သုံးပါမည်။</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>စာရွက်စာတမ်း အလွတ် ဖန်တီးရန်</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>နောက်ဆုံးပိတ်ခဲ့သော စာရွက်စာတမ်းကို ဖွင့်ရန်</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>ပုံလမ်းကြောင်းကို မူလအတိုင်း ထားရန်</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>ပုံကို ./${filename}.assets ဖိုင်တွဲသို့ ကူးရန်</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>အကြံပြုချက်</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>ဆက်စပ်၍ မရပါ- စီမံခန့်ခွဲသူ၏ ခွင့်ပြုချက် လိုအပ်နိုင်သည်။</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>.md ဖိုင်များနှင့် ဆက်စပ်ပြီးပါပြီ။</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>.md ဖိုင် ဆက်စပ်မှုကို ဖယ်ရှားပြီးပါပြီ။</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>ဆက်စပ်မှုကို ဖယ်ရှား၍ မရပါ။</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>ဖွင့်ထားရန်</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>.md ဖိုင်များနှင့် ဆက်စပ်ရန်</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>ပုံများကို စာရွက်စာတမ်းနှင့် နှိုင်းရ လမ်းကြောင်းဖြင့် ရည်ညွှန်းရန်</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>အပြင်အဆင် ပြင်ဆင်နည်း လမ်းညွှန်</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. အောက်ရှိ &quot;အပြင်အဆင်ဖိုင်တွဲ ဖွင့်ရန်&quot; ခလုတ်ကို နှိပ်၍ အပြင်အဆင် ဖိုင်တွဲကို ဖွင့်ပါ။</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. လက်ရှိအပြင်အဆင်၏ .css ဖိုင်ကို ရှာ၍ Notepad ဖြင့် ဖွင့်ပါ။</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. ဤပုံစံကို ရှာပါ သို့မဟုတ် ထည့်ပါ-</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = ဖောင့်အရွယ်အစား</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = ဖောင့်</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>အကူအညီ လိုအပ်ပါက အကြံပြုချက် ပေးပို့ပါ။</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ပိတ်ရန်</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>မြင်ကွင်း တည်းဖြတ်စနစ်၏ အပြင်အဆင်ပုံစံများကို စိတ်ကြိုက်ပြင်နည်း</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>အပြင်အဆင်ဖိုင်တွဲ ဖွင့်ရန်</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>ထုတ်ယူ၍ မရပါ</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>HTML အကြောင်းအရာ မရှိပါ။</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>HTML အကြောင်းအရာကို ခွဲခြမ်းစိတ်ဖြာ၍ မရပါ။</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel သိမ်းရန်</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel ဖိုင်များ (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>အတန်း %2 ၏ ဆဲလ် %1 ကို ရေး၍ မရပါ။</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>ထုတ်ယူပြီးပါပြီ</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>ဖိုင်ကို ဤနေရာတွင် သိမ်းပြီးပါပြီ-
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>ဖိုင်ကို သိမ်း၍ မရပါ။ ခွင့်ပြုချက်များကို စစ်ဆေးပါ။</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>အသုံးပြုပုံ- Vellora --export html|doc|pdf ဖိုင်.md ထွက်ဖိုင် [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 ကို ဖတ်၍ မရပါ- %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>%1 သို့ ထုတ်ယူ၍ မရပါ- %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>တည်းဖြတ်စနစ် စာမျက်နှာကို ဖတ်၍ မရပါ။</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>တည်းဖြတ်စနစ် စာမျက်နှာ မတင်ခဲ့ပါ။</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>တည်းဖြတ်စနစ် စာမျက်နှာ မစတင်ခဲ့ပါ။</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>တည်းဖြတ်စနစ် စာမျက်နှာကို ပိတ်လိုက်ပါပြီ။</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>ထုတ်ယူမှု ရွေးချယ်စရာ</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>ခေါင်းစီးဖြင့် သွားလာနိုင်သော ပုံသေ မာတိကာ ဘေးတန်းကို ထုတ်ပေးမလား။</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>အသိပေးချက်</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>ထုတ်ယူပြီးပါပြီ</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>ထုတ်ယူ၍ မရပါ- %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>အကြံပြုချက်</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>အီးမေးလ်ဖြင့် အကြံပြုရန်</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>GitHub ဖြင့် အကြံပြုရန်</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ပိတ်ရန်</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>ဖိုင် ဆက်စပ်ခြင်း</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>.md ဖိုင်များကို ဖွင့်ရန် ဤအပလီကေးရှင်းကို မူလပရိုဂရမ်အဖြစ် သတ်မှတ်မလား။
&quot;မဟုတ်ပါ&quot; ကို ရွေးပါက နောက်မှ ဆက်တင်မီနူးတွင် ပြောင်းနိုင်ပါသည်။</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>သတိပေးချက်</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>မူလဆက်စပ်မှုကို သတ်မှတ်၍ မရပါ- စီမံခန့်ခွဲသူ၏ ခွင့်ပြုချက် လိုအပ်နိုင်သည် သို့မဟုတ် စနစ်မူဝါဒက လုပ်ဆောင်ချက်ကို ပိတ်ထားသည်။</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>ရှာရန်-</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>အစားထိုးမည့်စာ-</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>သော့ချက်စကားလုံး...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>ယခင်တစ်ခု ရှာရန်</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>နောက်တစ်ခု ရှာရန်</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>စာလုံးအကြီးအသေး ခွဲခြားရန်</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>အစားထိုးရန်</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>အစားထိုးပြီး ရှာရန်</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>အားလုံး အစားထိုးရန်</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>ကိုက်ညီသော စာသား မတွေ့ပါ။</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>ရှာမည့် စာသားကို ထည့်ပါ။</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>အစားထိုးရန် ကိုက်ညီသော စာသား မရှိပါ။</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>%1 နေရာ အစားထိုးပြီးပါပြီ။</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>HTML ရင်းမြစ်ကုဒ်</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>HTML အားလုံး ကူးရန်</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>ကူးပြီးပါပြီ။</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>အကူအညီ စာမျက်နှာ</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>လှူဒါန်းရန် စာမျက်နှာ</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>ထုတ်ကုန် စာမျက်နှာ</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>ပင်မ စာမျက်နှာ</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>အကြံပြုချက် အီးမေးလ်လိပ်စာ</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>အသိပေးချက်</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>ဒက်စ်တော့က %1 ကို ဖွင့်၍ မရပါ။</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 ကို သတ်မှတ်မထားပါ။ %3 တွင် %2 ကို သတ်မှတ်ပါ။</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>ဆက်တင် %2 (%3) ရှိ %1 သည် Vellora ဖွင့်သော လိပ်စာ မဟုတ်ပါ- https စာမျက်နှာများနှင့် အီးမေးလ်လိပ်စာများကိုသာ ဖွင့်ပါသည်။</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Vellora အကူအညီ</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>မြင်ကွင်း တည်းဖြတ်စနစ်က စာရွက်စာတမ်းကို လွှဲမပေးခဲ့ပါ။</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>ဟိုက်ပါလင့်ခ် သတ်မှတ်ရန်</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>စာသား-</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>လင့်ခ်-</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>အတည်ပြုရန်</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>မလုပ်တော့ပါ</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>မမှန်ကန်သော URL</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>ပုံတင်ဆာဗာ ဆက်တင်များ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>အမည်</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>တင်ရန် URL</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>တောင်းဆိုမှု နည်းလမ်း</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>ဖိုင် အကွက်</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>JSON URL လမ်းကြောင်း</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>တောင်းဆိုမှု ခေါင်းစီးများ</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>ဖောင် ပါရာမီတာများ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>အိုကေ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>မလုပ်တော့ပါ</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>ကီး</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>တန်ဖိုး</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>ထည့်ရန်</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ဖျက်ရန်</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>ပုံတင်ဆာဗာ စီမံခန့်ခွဲမှု</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>ထည့်ရန်</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>တည်းဖြတ်ရန်</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ဖျက်ရန်</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>စမ်းသပ် တင်ရန်</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>အမည်</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>တင်ရန် URL</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>ဖိုင် အကွက်</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>JSON လမ်းကြောင်း</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>လျှို့ဝှက်သိုလှောင်ရာ</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>ပုံတင်ဆာဗာများ၏ ခေါင်းစီးနှင့် ဖောင်တန်ဖိုးများကို ဒက်စ်တော့၏ လျှို့ဝှက်သိုလှောင်ရာမှ ဖတ်၍ မရပါ။</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>ခေါင်းစီးနှင့် ဖောင်တန်ဖိုးများကို ဒက်စ်တော့၏ လျှို့ဝှက်သိုလှောင်ရာတွင် ထားရှိ၍ မရသဖြင့် မသိမ်းခဲ့ပါ။ ၎င်းတို့ကို ဤဝင်းဒိုး ပိတ်သည်အထိသာ ထားရှိပါမည်။</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>အတည်ပြုရန်</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>ဖျက်မှာ သေချာပါသလား။</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>ပုံတင်ဆာဗာ တစ်ခုကို အရင် ရွေးပါ။</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>ပုံများ (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>တင်ပြီးပါပြီ</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>တင်၍ မရပါ</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>GitHub Issue တင်သွင်းရန်</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>အကြံပြုချက် ခေါင်းစဉ်ကို ထည့်ပါ...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>သင့်ပြဿနာ သို့မဟုတ် အကြံပြုချက်ကို ဖော်ပြပါ...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>တင်သွင်းရန်</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>မလုပ်တော့ပါ</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Issue စာမျက်နှာ</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>အသိပေးချက်</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>ဖော်ပြချက်သည် စာမျက်နှာလိပ်စာဖြင့် ပို့ရန် ရှည်လွန်းပါသည်။ ကလစ်ဘုတ်သို့ ကူးထားပြီးဖြစ်၍ Issue စာမျက်နှာတွင် ကူးထည့်ပါ။</translation>
    </message>
</context>
<context>
    <name>LaTeXEditorDialog</name>
    <message>
        <source>LaTeX</source>
        <translation>LaTeX ဖော်မြူလာ</translation>
    </message>
    <message>
        <source>The formula contains a &quot;$&quot; without a backslash before it, which ends the formula early in Markdown. Write \$ for a dollar sign.
Use the formula as it is?</source>
        <translation>ဖော်မြူလာတွင် ရှေ့၌ backslash မပါသော &quot;$&quot; ပါဝင်နေပြီး Markdown တွင် ဖော်မြူလာကို စောစီးစွာ အဆုံးသတ်စေပါသည်။ ဒေါ်လာသင်္ကေတအတွက် \$ ဟု ရေးပါ။
ဖော်မြူလာကို ဒီအတိုင်း သုံးမလား။</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>ဖိုင်</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ထုတ်ယူရန်</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>တည်းဖြတ်</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>ပုံစံ</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>ဇယား</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>ရွေးချယ်စရာများ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ချဲ့/ချုံ့</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>အကူအညီ</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>ကိရိယာတန်း</translation>
    </message>
    <message>
        <source>New</source>
        <translation>အသစ်</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>ဝင်းဒိုးအသစ်</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>ဖွင့်ရန်</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>သိမ်းရန်</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>အမည်ပြောင်း၍ သိမ်းရန်</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>ပုံနှိပ်ရန်</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>HTML ရယူရန်</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ပိတ်ရန်</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>နောက်ပြန်</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>ပြန်လုပ်</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>ကူးရန်</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>ဖြတ်ရန်</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>ကူးထည့်ရန်</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>ရိုးရိုးစာသားအဖြစ် ကူးထည့်ရန်</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ဖျက်ရန်</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>အားလုံး ရွေးရန်</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>ရှာရန်</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>အစားထိုးရန်</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>စာလုံးထူ</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>စာလုံးစောင်း</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>ကြားဖြတ်မျဉ်း</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>စာပိုဒ်</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>ခေါင်းစီး 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>ခေါင်းစီး 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>ခေါင်းစီး 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>ခေါင်းစီး 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>ခေါင်းစီး 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>ခေါင်းစီး 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>စာပိုဒ် အတွင်းသွင်းခြင်း</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>ကိုးကားချက်</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>နံပါတ်စဉ်ပါ စာရင်း</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>အမှတ်အသားပါ စာရင်း</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>အလျားလိုက်မျဉ်း</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>စာကြောင်းတွင်း ကုဒ်</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ရှင်းရန်</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>ပုံစံ ရှင်းရန်</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>ဇယား ထည့်သွင်းရန်</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>ကုဒ်အကွက်</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>လင့်ခ်</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>လင့်ခ် ဖယ်ရှားရန်</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>ပုံ</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>အပေါ်တွင် အတန်း ထည့်ရန်</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>အောက်တွင် အတန်း ထည့်ရန်</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>ဘယ်ဘက်တွင် ကော်လံ ထည့်ရန်</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>ညာဘက်တွင် ကော်လံ ထည့်ရန်</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>လက်ရှိအတန်းကို အပေါ်ရွှေ့ရန်</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>လက်ရှိအတန်းကို အောက်ရွှေ့ရန်</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>လက်ရှိကော်လံကို ဘယ်ဘက်ရွှေ့ရန်</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>လက်ရှိကော်လံကို ညာဘက်ရွှေ့ရန်</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>လက်ရှိကော်လံကို ဘယ်ညှိရန်</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>လက်ရှိကော်လံကို အလယ်ညှိရန်</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>လက်ရှိကော်လံကို ညာညှိရန်</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>လက်ရှိအတန်းကို ဖျက်ရန်</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>လက်ရှိကော်လံကို ဖျက်ရန်</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>ဇယားကို ဖျက်ရန်</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>ဆက်တင်များ</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>အရန်ကူးယူမှု</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>မူလ ချဲ့ချုံ့မှုသို့ ပြန်ထားရန်</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>ချုံ့ရန်</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>ချဲ့ရန်</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>လှူဒါန်းရန်</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>အကြံပြုချက်</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>ကျွန်ုပ်တို့အကြောင်း</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>သယ်ဆောင်နိုင်သော ဗားရှင်း ဒေါင်းလုဒ်လုပ်ရန်</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>အပ်ဒိတ် စစ်ဆေးရန်</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>တရားဝင် ဝက်ဘ်ဆိုက်</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>ပုံတင်ဆာဗာ ဝန်ဆောင်မှု</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>ခေါင်းစီး</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>မကြာမီက ဖွင့်ခဲ့သည်များ</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>ရှာပြီး အစားထိုးရန်</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>အမည်မဲ့</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>အပြင်အဆင်</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>အလင်း</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>အမှောင်</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>ပြာလဲ့သောကောင်းကင်</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>စကားလုံး</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>ရင်းမြစ်ကုဒ် တည်းဖြတ်စနစ်</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>မြင်ကွင်း တည်းဖြတ်စနစ်</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>လမ်းညွှန်</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>ရှာရန် သော့ချက်စကားလုံး ထည့်ပါ...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>ဘယ်ဘက်ဘေးတန်း ဖျောက်ရန်</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>ဘယ်ဘက်ဘေးတန်း ပြရန်</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>ဖိုင်တွဲ ရွေးရန်</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ဖိုင်များ</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>ဖိုင် ရှာဖွေကြည့်ရှုစနစ်</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>မူလ</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>အရောင်အစီအစဉ်</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>ချဲ့ချုံ့နှုန်း %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>ကူးထည့်ခြင်း လုပ်ဆောင်ချက်</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>မြင်ကွင်း တည်းဖြတ်စနစ် တုံ့ပြန်မှု မရှိသဖြင့် ရင်းမြစ်စာသားကို ထိန်းထားပါသည်</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>ဤနေရာကို နှိပ်ပါ...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>အသိပေးချက်</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>လက်ရှိစာရွက်စာတမ်းကို မသိမ်းရသေးပါ။ ပုံများ မကူးထည့်မီ ဖိုင်ကို အရင်သိမ်းပါ။</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>လက်ရှိဖိုင်ကို မသိမ်းရသေးပါ။ ပြောင်းလဲမှုများကို စွန့်ပစ်မလား။</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>ဝင်းဒိုးအသစ် စတင်၍ မရပါ။</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Markdown ဖိုင် ဖွင့်ရန်</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>ဖိုင် %1 ကို ဖွင့်၍ မရပါ- %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>ဖိုင် %1 သည် UTF-8 စာသား မဟုတ်ပါ။ ISO 8859-1 (Latin-1) စာသားအဖြစ် ဖွင့်ထားပါသည်။ မသိမ်းမီ UTF-8 သို့ ပြောင်းလဲခွင့်ရှိမရှိ မေးပါမည်။</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>စာရွက်စာတမ်း၏ စာသားကို တည်းဖြတ်စနစ်မှ ဖတ်၍ မရသဖြင့် ဘာမျှ မသိမ်းခဲ့ပါ။ ထပ်စမ်းကြည့်ပါ။</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Markdown ဖိုင် သိမ်းရန်</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>ဤဖိုင်ကို ဖွင့်စဉ်က UTF-8 စာသား မဟုတ်ခဲ့ပါ။ သိမ်းပါက UTF-8 အဖြစ် ရေးမည်ဖြစ်ပြီး ASCII မဟုတ်သော စာလုံးများ၏ ဘိုက်များ ပြောင်းလဲသွားပါမည်။ UTF-8 အဖြစ် သိမ်းမလား။</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>ဖိုင် %1 ကို သိမ်း၍ မရပါ- %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>သိမ်းပြီးပါပြီ</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>ဖိုင်တွဲ ရွေးချယ်ရန်</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![ပုံ ဖော်ပြချက်](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>အပ်ဒိတ် အသိပေးချက်</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>သင်သည် နောက်ဆုံးဗားရှင်းကို သုံးနေပြီးဖြစ်သည်။ အပ်ဒိတ်လုပ်ရန် မလိုပါ။</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>အဆင့်မြှင့်တင်မှု အသိပေးချက်</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>ဗားရှင်းအသစ် တွေ့ရှိပါသည်</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>အရန်ကူးယူ၍ မရပါ- %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>အရန်ကူးယူပြီးပါပြီ</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>အရန်ကူးယူမှုကို ဖျက်ပြီးပါပြီ</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>အမည်မဲ့ စာရွက်စာတမ်းတစ်ခု</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora ပုံမှန်အတိုင်း မပိတ်ခဲ့ပါ။ %2 တွင် အရန်ကူးထားသော %1 ၏ မသိမ်းရသေးသည့် ပြောင်းလဲမှုများကို ပြန်ယူမလား။</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>ထိုနည်းတူ ကျန်ရစ်ခဲ့သော နောက်ထပ် အရန်ကူးယူမှု %n ခုကို ရွေးချယ်စရာများ &gt; အရန်ကူးယူမှု မှ ပြန်ယူနိုင်ပါသည်။</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>ဤသည်မှာ သင်တည်းဖြတ်နေသော စာရွက်စာတမ်း၏ အရန်ကူးယူမှု ဖြစ်သည်။</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 သည် Vellora အရန်ကူးယူမှု မဟုတ်ပါ။</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>ဤအရန်ကူးယူမှုသည် ဖွင့်ထားဆဲဖြစ်သော Vellora ဝင်းဒိုးတစ်ခုနှင့် သက်ဆိုင်သည်။</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>ပြင်ဆင်ရန်</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>HTML ဖိုင် ထုတ်ယူရန်</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML ဖိုင် (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Word ဖိုင် ထုတ်ယူရန်</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Word ဖိုင် (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>PDF ဖိုင် ထုတ်ယူရန်</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF ဖိုင် (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>ပုံနှိပ်ပြီးပါပြီ</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>ပုံနှိပ်၍ မရပါ</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>စာရွက်စာတမ်း၏ စာသားကို မြင်ကွင်း တည်းဖြတ်စနစ်မှ ဖတ်၍ မရပါ။ ထပ်စမ်းကြည့်ပါ။</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>ဖိုင် %1 သည် စာသားနှင့် မတူပါ- NUL ဘိုက်များ ပါဝင်ပြီး UTF-16 သို့မဟုတ် UTF-32 ဘိုက်အစီအစဉ် အမှတ်အသား မရှိပါ။ သိမ်းခြင်းက ၎င်းကို မပျက်စီးစေရန် မဖွင့်ခဲ့ပါ။</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>ဖိုင် %1 တွင် တည်းဖြတ်စနစ်က ထိန်းမထားနိုင်သော NUL စာလုံးများ (သုည ဘိုက်များ) ပါဝင်သည်။ တစ်ခုစီကို အစားထိုးစာလုံး %2 (U+FFFD) အဖြစ် ပြပြီး သိမ်းသည့်အခါ ထိုစာလုံးကို ၎င်း၏နေရာတွင် ရေးပါမည်။</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>ထည့်ရန်</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>ဇယား သတ်မှတ်ရန်</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>ဗားရှင်း %1 ရရှိနိုင်ပါပြီ။
ဤ Vellora ကို စနစ်တွင် ထည့်သွင်းထားပါသည်- သင်သုံးခဲ့သော ပက်ကေ့ချ်မန်နေဂျာ သို့မဟုတ် ထည့်သွင်းစနစ်ဖြင့် အပ်ဒိတ်လုပ်ပါ။ ဒေါင်းလုဒ် စာမျက်နှာကို ဖွင့်မလား။</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Excel သို့ ထုတ်ယူရန်</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>%1 ဖိုင်ကို ဤနေရာတွင် ဖွင့်ပြီး သို့မဟုတ် သိမ်းပြီးနောက် အခြားပရိုဂရမ်တစ်ခုက ပြောင်းလဲထားသည်။ သိမ်းလျှင် ထိုပြောင်းလဲမှုများကို ဤဝင်းဒိုးရှိ စာသားဖြင့် အစားထိုးပါမည်။ မည်သို့ပင်ဖြစ်စေ သိမ်းမည်လား။</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>မြင်ကွင်း တည်းဖြတ်စနစ် ရပ်သွားပြီး ပြန်လည်ဖွင့်ထားပါသည်။ ၎င်းတွင် သင်၏ နောက်ဆုံးပြောင်းလဲမှုများ ပျောက်နေနိုင်ပါသည်။</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>စာမျက်နှာကို PDF အဖြစ် ပုံနှိပ်၍ မရပါ။</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>အမည်မသိ အမှား</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>ဟုတ်ကဲ့</translation>
    </message>
    <message>
        <source>No</source>
        <translation>မဟုတ်ပါ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>အိုကေ</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>ပုံတင်ဆာဗာ စာရင်းကို ရေး၍ မရပါ။</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>ပုံ သတ်မှတ်ရန်</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>ရွေးရန်</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>လင့်ခ်- (စက်တွင်း လမ်းကြောင်း သို့မဟုတ် ကွန်ရက် URL ကို ပံ့ပိုးသည်)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>အိုကေ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>မလုပ်တော့ပါ</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>ပုံ ရွေးရန်</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>ပုံများ (*.jpg *.jpeg *.bmp *.png *.gif);;ဖိုင်အားလုံး (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>မမှန်ကန်သော ပုံလမ်းကြောင်း</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>ဇယား သတ်မှတ်ရန်</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>အတန်းများ</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>ကော်လံများ</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>ဖိုင်ကို ဖွင့်၍ မရပါ။</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>ကွန်ရက် အမှား- %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>တုံ့ပြန်ချက်သည် မှန်ကန်သော JSON အရာဝတ္ထု မဟုတ်ပါ။</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>JSON မှ ပုံ URL ကို ခွဲထုတ်၍ မရပါ။</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>ဤ Vellora အတွက် အပ်ဒိတ်ဆိုက် သတ်မှတ်ထားခြင်း မရှိသဖြင့် အပ်ဒိတ်များကို စစ်ဆေး၍ မရပါ။</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>အပ်ဒိတ် စစ်ဆေးမှု မပြီးဆုံးနိုင်ပါ- အပ်ဒိတ်ဆိုက် %1 သည် https လိပ်စာ မဟုတ်ပါ။</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>အပ်ဒိတ် စစ်ဆေးမှု မပြီးဆုံးနိုင်ပါ- %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>အပ်ဒိတ် စစ်ဆေးမှု မပြီးဆုံးနိုင်ပါ- အပ်ဒိတ်ဆိုက်က ဗားရှင်း မပို့ခဲ့ပါ။</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>အလုပ်စာအုပ်ကို ဖန်တီး၍ မရပါ။</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>အလုပ်စာအုပ်ကို သိမ်းပြီးသား ဖြစ်သည်။</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>ကျွန်ုပ်တို့အကြောင်း</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>အိုကေ</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>သည် အလွယ်တကူ သုံးနိုင်သော Markdown တည်းဖြတ်ကိရိယာ ဖြစ်သည်။ အသုံးပြုသူများသည် စာရွက်စာတမ်းများ ရေးသားနိုင်ပြီး PDF သို့ ထုတ်ယူခြင်းအပြင် အခြားလုပ်ဆောင်ချက်များကိုလည်း ပံ့ပိုးပါသည်။</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>ဗားရှင်း %1</translation>
    </message>
</context>
</TS>
